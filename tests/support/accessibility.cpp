/*
 * Checks what a screen reader would be told about a window and its children, as Google Test
 * expectations that do not stop at the first wrong name. ExpectAccessibleNames walks all
 * descendants, sorts each into text label, picture or control with the helper predicates, and
 * applies that group's rule; a widget in none of them, such as a frame, is passed over.
 * AccessibleName asks QAccessible, so it sees names Qt derives from captions and texts as well as
 * those set by hand.
 */
#include "tests/support/accessibility.h"

#include "tests/support/qstring_printer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace testing_support {

namespace {

bool IsTextLabel(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && !label->text().isEmpty();
}

// An empty text is all that marks a picture here, so a label whose text is filled in later counts
// as one until then and needs a name.
bool IsPicture(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && label->text().isEmpty();
}

// Controls a user reaches or reads; frames and scroll-area innards carry no name of their own.
bool IsControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QMenuBar*>(widget) ||
           (qobject_cast<const QAbstractItemView*>(widget) && !qobject_cast<const QComboBox*>(widget->parent()));
}

bool InsideComboBox(const QWidget* widget) {
    // Looks at all ancestors, not just the parent, because the list in a combo box's popup sits
    // deeper than its edit field.
    for (const QObject* o = widget->parent(); o; o = o->parent())
        if (qobject_cast<const QComboBox*>(o))
            return true;
    return false;
}

}  // namespace

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

void ExpectAccessibleNames(QWidget& window) {
    EXPECT_EQ(window.windowTitle(), AccessibleName(&window)) << window.objectName().toStdString();
    EXPECT_TRUE(window.accessibleName().isEmpty()) << window.objectName().toStdString()
                                                   << ": a fixed name hides caption changes";
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // Qt's own helpers (menu bar extension, scroll bars) are not the window's controls.
        if (child->isWindow() || InsideComboBox(child) || child->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const std::string where = window.objectName().toStdString() + "/" + child->objectName().toStdString();
        if (IsTextLabel(child)) {
            EXPECT_TRUE(child->accessibleName().isEmpty()) << where << ": a label is announced by its text";
            // The mnemonic mark is not spoken: a label with the text "&Name" must be announced as
            // "Name".
            EXPECT_EQ(qobject_cast<QLabel*>(child)->text().remove(QLatin1Char('&')), AccessibleName(child)) << where;
        } else if (IsPicture(child) || IsControl(child)) {
            EXPECT_FALSE(child->accessibleName().isEmpty()) << where << ": says what it is for";
        }
    }
}

}  // namespace testing_support
