#include "platform/ui/accessible_combo_box.h"

#include "platform/ui/accessible_text_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QPointer>
#include <QTimer>

namespace platform::ui {

AccessibleDropDown::AccessibleDropDown(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* AccessibleDropDown::box() const { return static_cast<QComboBox*>(widget()); }

void* AccessibleDropDown::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleDropDown::text(QAccessible::Text which) const {
    switch (which) {
    case QAccessible::Name:
        return box()->accessibleName().isEmpty() ? box()->currentText() : box()->accessibleName();
    case QAccessible::Value:
        return box()->currentText();
    default:
        return QAccessibleWidget::text(which);
    }
}

// Its one child is its list, as with Qt's own account of a drop-down.
int AccessibleDropDown::childCount() const { return box()->view() ? 1 : 0; }

QAccessibleInterface* AccessibleDropDown::child(int index) const {
    return index == 0 && box()->view() ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
}

int AccessibleDropDown::indexOfChild(const QAccessibleInterface* child) const {
    return child && box()->view() && child->object() == box()->view() ? 0 : -1;
}

void AccessibleDropDown::selection(int, int* startOffset, int* endOffset) const { *startOffset = *endOffset = 0; }

QString AccessibleDropDown::text(int startOffset, int endOffset) const {
    const QString shown = box()->currentText();
    if (endOffset < 0 || endOffset > shown.size())
        endOffset = static_cast<int>(shown.size());
    if (startOffset < 0 || startOffset > endOffset)
        return QString();
    return shown.mid(startOffset, endOffset - startOffset);
}

namespace {

QString PieceOf(const QString& shown, int offset, QAccessible::TextBoundaryType type, int step, int* startOffset,
                int* endOffset) {
    const int length = static_cast<int>(shown.size());
    const auto pieces = TextPieces(shown, type);
    qsizetype at = pieces.size();
    for (qsizetype i = 0; i < pieces.size(); ++i)
        if (qBound(0, offset, length) < pieces[i].second) {
            at = i;
            break;
        }
    if (at == pieces.size() && type != QAccessible::CharBoundary && !pieces.isEmpty())
        at = pieces.size() - 1;
    at += step;
    if (at < 0 || at >= pieces.size()) {
        *startOffset = *endOffset = step < 0 ? 0 : length;
        return QString();
    }
    *startOffset = pieces[at].first;
    *endOffset = pieces[at].second;
    return shown.mid(*startOffset, *endOffset - *startOffset);
}

}  // namespace

QString AccessibleDropDown::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                             int* endOffset) const {
    return PieceOf(box()->currentText(), offset, type, -1, startOffset, endOffset);
}

QString AccessibleDropDown::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                            int* endOffset) const {
    return PieceOf(box()->currentText(), offset, type, +1, startOffset, endOffset);
}

QString AccessibleDropDown::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                         int* endOffset) const {
    return PieceOf(box()->currentText(), offset, type, 0, startOffset, endOffset);
}

int AccessibleDropDown::characterCount() const { return static_cast<int>(box()->currentText().size()); }

QString AccessibleDropDown::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

namespace {

void Ignore(QAccessibleEvent*) {}

// The list's own news of the move is not told: Qt would tell it as the focus coming to an
// entry of a list that is not shown, whether the box has the focus or not.
void SelectChoiceInList(QComboBox* box, int index) {
    QAbstractItemView* list = box->view();
    if (!list || !list->model() || index < 0)
        return;
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&Ignore);
    list->setCurrentIndex(list->model()->index(index, box->modelColumn(), box->rootModelIndex()));
    QAccessible::installUpdateHandler(previous);
}

// Told after Qt's own news of the change, as the focus on the chosen entry of the list.
void TellChoiceLater(QComboBox* box, int index) {
    QPointer<QComboBox> guarded(box);
    QTimer::singleShot(0, box, [guarded, index] {
        if (!guarded || !guarded->hasFocus() || guarded->currentIndex() != index || !QAccessible::isActive())
            return;
        QAccessibleEvent focus(guarded->view(), QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    });
}

}  // namespace

void TellComboBoxChoices(QComboBox* box) {
    if (box->isEditable() || box->property("velmoTellsChoices").toBool())
        return;
    box->setProperty("velmoTellsChoices", true);
    SelectChoiceInList(box, box->currentIndex());
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box](int index) {
        SelectChoiceInList(box, index);
        if (box->hasFocus())
            TellChoiceLater(box, index);
    });
}

}  // namespace platform::ui
