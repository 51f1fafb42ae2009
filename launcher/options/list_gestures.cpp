/*
 * Gives a list its pop-up menu and its Enter action through event filters. Both filter classes are
 * children of the list they watch, so they go when it goes. A filter that returns true ends the
 * event there and the list never sees it; false lets the list handle it as usual. The mouse path
 * needs an item that is already highlighted, while the key paths call ChooseCurrentItem first and
 * so select it themselves.
 */
#include "launcher/options/list_gestures.h"

#include "platform/ui/return_key.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace launcher {

QString CurrentListEntry(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    // An item can be current without being selected, as after setCurrentRow with NoUpdate; that
    // does not count as a choice here.
    return item && item->isSelected() ? item->text() : QString();
}

bool ChooseCurrentItem(QListWidget* list) {
    QListWidgetItem* item = list->currentItem();
    if (!item)
        return false;
    // An item that is already selected is left alone, so no selection signal comes from it a
    // second time.
    if (!item->isSelected())
        list->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    return true;
}

namespace {

bool HasCurrentItem(const QListWidget* list) { return !CurrentListEntry(list).isEmpty(); }

}  // namespace

ListPopupTrigger::ListPopupTrigger(QListWidget* list, Open open)
    : QObject(list), list_(list), viewport_(list->viewport()), open_(std::move(open)) {
    // Every right-button event reaches the viewport, where it is taken before the list moves.
    list_->setContextMenuPolicy(Qt::PreventContextMenu);
    // Mouse events go to the viewport but key presses go to the list, so both are watched.
    viewport_->installEventFilter(this);
    list_->installEventFilter(this);
}

// The viewport is known by its address: while the list is being destroyed, it can no longer
// be asked for it.
bool ListPopupTrigger::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport_)
        return RightButtonEvent(event);
    if (watched == list_)
        return KeyEvent(event);
    return false;
}

bool ListPopupTrigger::RightButtonEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a quick pair arrives as a double-click, so it has to be taken as well.
    case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    case QEvent::MouseMove:
        // In a move event button() is always NoButton; the buttons held down are in buttons().
        return static_cast<QMouseEvent*>(event)->buttons().testFlag(Qt::RightButton);
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton)
            return false;
        if (HasCurrentItem(list_))
            open_(mouse->globalPosition().toPoint(), platform::ui::OpenedBy::Mouse);
        return true;
    }
    default:
        return false;
    }
}

bool ListPopupTrigger::KeyEvent(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool menuKey = key->key() == Qt::Key_Menu ||
                         (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
    if (!menuKey)
        return false;
    // In an empty list nothing opens, but the key is still taken.
    if (ChooseCurrentItem(list_)) {
        // The rectangle is in viewport coordinates, so the viewport does the mapping to the
        // screen.
        const QRect place = list_->visualItemRect(list_->currentItem());
        open_(list_->viewport()->mapToGlobal(place.center()), platform::ui::OpenedBy::Keyboard);
    }
    return true;
}

EnterActivates::EnterActivates(QListWidget* list, std::function<void(const QString&)> activate)
    : QObject(list), list_(list), activate_(std::move(activate)) {
    list_->installEventFilter(this);
}

bool EnterActivates::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!platform::ui::IsReturnKey(*key))
        return false;
    // Repeats of a held key are swallowed without a further activation.
    if (!key->isAutoRepeat() && ChooseCurrentItem(list_))
        activate_(CurrentListEntry(list_));
    return true;
}

}  // namespace launcher
