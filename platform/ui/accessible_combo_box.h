#pragma once
// A drop-down list (drive box, file-type box) as a screen reader needs it. On this system Qt
// gives a drop-down's current entry as its name, so the name that says what the box is for
// is lost; and Orca, finding no selected entry in the list (Qt keeps none while it is
// closed), reads no value at all once the box has a name. Qt tells a new choice only as a
// change of that name, which Orca leaves unsaid for a drop-down.
//
// Here the box is named by its accessible name and gives its current entry as its value and
// text; and a new choice made while the box has the focus is told as the focus on that
// entry of its list.

#include <QAccessibleWidget>

class QComboBox;

namespace platform::ui {

class AccessibleDropDown : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleDropDown(QComboBox* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text which) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // QAccessibleTextInterface: the current entry, read-only.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QComboBox* box() const;
};

// Keeps the box's list on its choice and tells a choice made while it has the focus; once
// for each drop-down, when it is made ready to show.
void TellComboBoxChoices(QComboBox* box);

}  // namespace platform::ui
