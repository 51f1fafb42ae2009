#include "platform/ui/accessible_controls.h"

#include "platform/ui/accessible_combo_box.h"
#include "platform/ui/accessible_text_box.h"
#include "platform/ui/accessible_text_focus.h"
#include "platform/ui/secret_text_events.h"
#include "platform/ui/status_line.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTimer>

namespace platform::ui {

namespace {

bool InsideComboBox(const QObject* object) {
    for (const QObject* o = object->parent(); o; o = o->parent())
        if (qobject_cast<const QComboBox*>(o))
            return true;
    return false;
}

// A list that takes the focus is announced by Qt as a list of so many items; its current item
// (the one with the focus frame, selected or not) is told only when it changes. This tells it
// once the list has the focus, and selects nothing.
class ListFocusTeller : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive()) {
            if (auto* list = qobject_cast<QListView*>(watched); list && !InsideComboBox(list))
                TellCurrentItemLater(list);
        }
        return false;
    }

private:
    static void TellCurrentItemLater(QListView* list) {
        QPointer<QListView> guarded(list);
        QTimer::singleShot(0, list, [guarded] {
            if (!guarded || !guarded->hasFocus() || !guarded->currentIndex().isValid())
                return;
            QAccessibleEvent focus(guarded.data(), QAccessible::Focus);
            focus.setChild(guarded->currentIndex().row());
            QAccessible::updateAccessibility(&focus);
        });
    }
};

// Qt tells a reader that the caret of a text box moved the first time the box takes the focus
// (from no place to its first), and tells it before the focus: Orca then takes the box for
// focused already and says nothing of it, when it is empty. Settling the caret before the box
// is first shown, unheard, leaves only the focus to tell.
class CaretSettler : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            // A box with selected text reports no caret move, and keeps its selection.
            if (auto* box = qobject_cast<QLineEdit*>(watched); box && !box->hasSelectedText())
                SettleCaret(box);
        }
        return false;
    }

private:
    static void Ignore(QAccessibleEvent*) {}
    static void SettleCaret(QLineEdit* box) {
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&Ignore);
        box->setCursorPosition(box->cursorPosition());
        QAccessible::installUpdateHandler(previous);
    }
};

// A drop-down tells its choices as AccessibleDropDown says, from when it is first polished.
class ComboBoxChoiceTeller : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish)
            if (auto* combo = qobject_cast<QComboBox*>(watched))
                TellComboBoxChoices(combo);
        return false;
    }
};

}  // namespace

QAccessibleInterface* AccessibleControlFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* line = qobject_cast<StatusLine*>(object))
        return AccessibleStatusLineFor(line);
    if (auto* box = qobject_cast<QLineEdit*>(object))
        return new AccessibleTextBox(box);
    if (auto* combo = qobject_cast<QComboBox*>(object); combo && !combo->isEditable())
        return new AccessibleDropDown(combo);
    // A window made of a plain widget (no dialog, no main window): Qt calls it a filler.
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

void InstallAccessibleControls() {
    QAccessible::installFactory(&AccessibleControlFactory);
    InstallSecretMasking();
    qApp->installEventFilter(new ListFocusTeller(qApp));
    qApp->installEventFilter(new CaretSettler(qApp));
    qApp->installEventFilter(new ComboBoxChoiceTeller(qApp));
    qApp->installEventFilter(MakeTextBoxFocusQuieter(qApp));
}

}  // namespace platform::ui
