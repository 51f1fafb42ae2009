/*
 * Checks the names Qt gives to assistive software and records accessibility events as short lines
 * of text. ExpectAccessibleNames walks a window's children and tests their names by kind of
 * widget. AccessibleEventLog replaces Qt's process-wide update handler with its static Record,
 * which finds the log through currentLog and appends the line Describe makes. That pointer has
 * room for one log, so the lifetimes of two logs must not overlap.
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

#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <private/qguiapplication_p.h>

namespace testing_support {

namespace {

bool IsTextLabel(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && !label->text().isEmpty();
}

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

// Walks up the whole parent chain, because a combo box's popup list can sit several levels below
// it. The walk starts at the parent, so the combo box itself is still checked.
bool InsideComboBox(const QWidget* widget) {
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
    // Qt prefers an explicit name to the caption, so one that merely equals the title now would
    // pass the check above and then go stale.
    EXPECT_TRUE(window.accessibleName().isEmpty()) << window.objectName().toStdString()
                                                   << ": a fixed name hides caption changes";
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // Qt's own helpers (menu bar extension, scroll bars) are not the window's controls.
        if (child->isWindow() || InsideComboBox(child) || child->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const std::string where = window.objectName().toStdString() + "/" + child->objectName().toStdString();
        if (IsTextLabel(child)) {
            EXPECT_TRUE(child->accessibleName().isEmpty()) << where << ": a label is announced by its text";
            // text() returns a copy, so taking out the mnemonic mark leaves the label as it was:
            // "&Name" is compared as "Name".
            EXPECT_EQ(qobject_cast<QLabel*>(child)->text().remove(QLatin1Char('&')), AccessibleName(child)) << where;
        } else if (IsPicture(child) || IsControl(child)) {
            // Tests the property itself, since AccessibleName would fall back to a button's
            // caption and hide a missing name.
            EXPECT_FALSE(child->accessibleName().isEmpty()) << where << ": says what it is for";
        }
    }
}

namespace {

// Qt's handler is a plain function pointer with no context argument, so Record finds the log here;
// while this is null, events are dropped.
AccessibleEventLog* currentLog = nullptr;

QString SourceName(QAccessibleEvent* event) {
    if (QObject* object = event->object())
        return object->objectName();
    QAccessibleInterface* accessible = event->accessibleInterface();
    return accessible && accessible->role() == QAccessible::Notification ? QStringLiteral("notice") : QStringLiteral("?");
}

QString Describe(QAccessibleEvent* event) {
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        // The text is filled in last, so a "%1" inside it stays as typed and is not taken for a
        // place marker.
        return QStringLiteral("insert %1 %2").arg(e->changePosition()).arg(e->textInserted());
    }
    case QAccessible::TextRemoved: {
        auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        return QStringLiteral("remove %1 %2").arg(e->changePosition()).arg(e->textRemoved());
    }
    case QAccessible::TextUpdated:
        return QStringLiteral("update ") + static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    case QAccessible::TextSelectionChanged: {
        auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
        return QStringLiteral("selection %1 %2").arg(e->selectionStart()).arg(e->selectionEnd());
    }
    case QAccessible::TextCaretMoved:
        return QStringLiteral("caret %1 %2")
            .arg(SourceName(event))
            .arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
    case QAccessible::NameChanged: return QStringLiteral("name ") + SourceName(event);
    case QAccessible::Focus:
        // Child indexes start at 0 and -1 stands for the widget itself, so child 0 must still be
        // printed.
        return event->child() >= 0 ? QStringLiteral("focus %1 child %2").arg(SourceName(event)).arg(event->child())
                                   : QStringLiteral("focus ") + SourceName(event);
    case QAccessible::ObjectShow: return QStringLiteral("show ") + SourceName(event);
    default: return QStringLiteral("event %1 ").arg(int(event->type())) + SourceName(event);
    }
}

}  // namespace

namespace {

// The platform's switch that a screen reader's arrival throws; the test platform has no bridge.
void SetAccessibilityActive(bool active) {
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

}  // namespace

AccessibleEventLog::AccessibleEventLog() {
    // Read before SetAccessibilityActive changes it, so that the destructor can restore it.
    wasActive_ = QAccessible::isActive();
    previousHandler_ = QAccessible::installUpdateHandler(&AccessibleEventLog::Record);
    SetAccessibilityActive(true);
    // Set last, so events raised by the switch-on itself are not logged.
    currentLog = this;
}

AccessibleEventLog::~AccessibleEventLog() {
    // Cleared first, so that events raised during the restoring do not reach a log being
    // destroyed.
    currentLog = nullptr;
    QAccessible::installUpdateHandler(previousHandler_);
    SetAccessibilityActive(wasActive_);
}

// Turns the event into text at once, so the log keeps no pointer to it, and does not forward it to
// previousHandler_.
void AccessibleEventLog::Record(QAccessibleEvent* event) {
    if (currentLog)
        currentLog->events_.append(Describe(event));
}

}  // namespace testing_support
