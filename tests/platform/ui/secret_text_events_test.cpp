// Every text event Qt makes for a masked box, as the accessibility bus is told it: the mask,
// never a typed character.

#include "platform/ui/accessible_text_box.h"
#include "platform/ui/secret_text_events.h"
#include "platform/ui/widgets.h"
#include "tests/support/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Each text event of the box as Qt makes it, and as it is told ("insert 3 *"); accessibility
// is active meanwhile, as with a screen reader.
struct TextEvent {
    // Both fields hold what Describe writes, so they compare as strings; told equals made when
    // MaskedTextEvent gives no replacement.
    QString made, told;
};
// The list of the TextEventsOf call now running, null at other times. It is a global because Qt's
// update handler is a plain function pointer and cannot carry captured state.
std::vector<TextEvent>* recorded = nullptr;

// Puts the kind first, then for an insert, remove or update the position and the text, with single
// blanks between, so that OnlyMask can cut the text out by counting blanks.
QString Describe(QAccessibleEvent& event) {
    switch (event.type()) {
    case QAccessible::TextInserted: {
        auto& e = static_cast<QAccessibleTextInsertEvent&>(event);
        return QStringLiteral("insert %1 %2").arg(e.changePosition()).arg(e.textInserted());
    }
    case QAccessible::TextRemoved: {
        auto& e = static_cast<QAccessibleTextRemoveEvent&>(event);
        return QStringLiteral("remove %1 %2").arg(e.changePosition()).arg(e.textRemoved());
    }
    case QAccessible::TextUpdated: {
        auto& e = static_cast<QAccessibleTextUpdateEvent&>(event);
        // The removed text stands before the >, the inserted text after it. Passing both to one
        // arg call keeps a % in the removed text from being taken for a place marker.
        return QStringLiteral("update %1 %2>%3").arg(e.changePosition()).arg(e.textRemoved(), e.textInserted());
    }
    case QAccessible::ValueChanged:
        return QStringLiteral("value ") + static_cast<QAccessibleValueChangeEvent&>(event).value().toString();
    // An empty description tells Record to skip the event, as with cursor moves and focus changes.
    default: return QString();
    }
}

void Record(QAccessibleEvent* event) {
    const QString made = Describe(*event);
    if (made.isEmpty())
        return;
    const std::unique_ptr<QAccessibleEvent> masked = platform::ui::MaskedTextEvent(*event);
    // A null result from MaskedTextEvent means the event goes out as Qt made it.
    recorded->push_back({made, masked ? Describe(*masked) : made});
}

// The list is in place before Record is installed, and the earlier handler is back before the
// pointer is cleared, so Record never meets a null list.
std::vector<TextEvent> TextEventsOf(const std::function<void()>& action) {
    std::vector<TextEvent> events;
    recorded = &events;
    testing_support::AccessibleEventLog active;  // accessibility on, as a screen reader turns it
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&Record);
    action();
    QAccessible::installUpdateHandler(previous);
    recorded = nullptr;
    return events;
}

// What a user does to a password box, each making Qt's own text events.
const struct {
    const char* what;
    // Each action gets a new, empty box. Text it puts in first, as for the backspace, is recorded
    // and checked too.
    std::function<void(QLineEdit&)> action;
} kEdits[] = {
    {"typed", [](QLineEdit& box) { QTest::keyClicks(&box, QStringLiteral("Qx7 k")); }},
    {"set by the window", [](QLineEdit& box) { box.setText(QStringLiteral("stored")); }},
    {"backspace", [](QLineEdit& box) { box.setText(QStringLiteral("Qx7")); QTest::keyClick(&box, Qt::Key_Backspace); }},
    {"all selected and deleted",
     [](QLineEdit& box) {
         box.setText(QStringLiteral("Qx7"));
         QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClick(&box, Qt::Key_Delete);
     }},
    {"typed over a selection",
     [](QLineEdit& box) {
         box.setText(QStringLiteral("Qx7"));
         box.selectAll();
         // The one letter replaces all three selected ones, so the mask has to shrink from three
         // characters to one.
         QTest::keyClicks(&box, QStringLiteral("z"));
     }},
    {"undone", [](QLineEdit& box) {
         QTest::keyClicks(&box, QStringLiteral("Qx7"));
         box.selectAll();
         QTest::keyClick(&box, Qt::Key_Backspace);
         QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
     }},
    {"pasted",
     [](QLineEdit& box) {
         // paste() reads the application's clipboard, so the text has to be there first; it then
         // arrives in one go, not key by key.
         QApplication::clipboard()->setText(QStringLiteral("Qx7"));
         box.paste();
     }},
    {"cleared", [](QLineEdit& box) { box.setText(QStringLiteral("Qx7")); box.clear(); }},
};

// From "insert 3 *" it looks at "*" and passes; from "insert 0 Qx7" it looks at "Qx7" and fails at
// the Q. The > of an update is let through, and so is an empty text.
bool OnlyMask(const QString& told) {
    // Without an end index the section runs to the end of the string, so a typed blank stays in
    // the text and counts as unmasked.
    const QString text = told.section(QLatin1Char(' '), 2);
    for (QChar c : text)
        if (c != QLatin1Char('*') && c != QLatin1Char('>'))
            return false;
    return true;
}

TEST(SecretTextEventsTest, AMaskedBoxTellsOnlyTheMaskOfEachChange) {
    for (const auto& edit : kEdits) {
        SCOPED_TRACE(edit.what);
        QLineEdit box;
        platform::ui::MaskInput(&box);
        box.show();
        const auto events = TextEventsOf([&] { edit.action(box); });
        // With no events the loop below would check nothing and still pass.
        ASSERT_FALSE(events.empty());
        bool sawSecret = false;
        for (const auto& e : events) {
            EXPECT_TRUE(OnlyMask(e.told)) << e.made.toStdString() << " told as " << e.told.toStdString();
            // "insert 0 Q" and "insert 0 *" are both ten characters long; a longer or shorter mask
            // would make the lengths differ.
            EXPECT_EQ(e.made.size(), e.told.size()) << e.made.toStdString() << ": one mask character each";
            sawSecret = sawSecret || !OnlyMask(e.made);
        }
        // The fixture shows the fault: Qt itself hands the typed characters on.
        EXPECT_TRUE(sawSecret);
        // Reading the box directly must give the mask as well: five stars after "Qx7 k", an empty
        // text after the clear.
        EXPECT_EQ(QString(box.text().size(), QLatin1Char('*')),
                  QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Value));
    }
}

TEST(SecretTextEventsTest, ABoxThatShowsItsTextTellsItAndOneThatShowsNothingTellsNothing) {
    QLineEdit plain;
    const auto told = TextEventsOf([&] { QTest::keyClicks(&plain, QStringLiteral("dir w")); });
    ASSERT_FALSE(told.empty());
    for (const auto& e : told)
        EXPECT_EQ(e.made, e.told);

    QLineEdit hidden;
    // NoEcho shows not even the number of characters, so here the told text must be empty and not
    // a row of stars.
    hidden.setEchoMode(QLineEdit::NoEcho);
    const auto nothing = TextEventsOf([&] { QTest::keyClicks(&hidden, QStringLiteral("Qx7")); });
    ASSERT_FALSE(nothing.empty());
    for (const auto& e : nothing)
        EXPECT_TRUE(e.told.section(QLatin1Char(' '), 2).isEmpty()) << e.told.toStdString();
    EXPECT_EQ(QString(), QAccessible::queryAccessibleInterface(&hidden)->text(QAccessible::Value));
}

// A window fills its boxes before it opens: those changes are nobody's to hear, masked or not.
TEST(SecretTextEventsTest, OnlyTheChangesOfABoxOnScreenAreTold) {
    for (const bool masked : {false, true})
        for (const bool shown : {false, true}) {
            SCOPED_TRACE(std::string(masked ? "masked" : "plain") + (shown ? ", shown" : ", not shown"));
            QLineEdit box;
            if (masked)
                platform::ui::MaskInput(&box);
            if (shown)
                box.show();
            // These events are built by hand and never sent, so the box itself stays empty; 7 is
            // the cursor position after the seven letters of "missing".
            QAccessibleTextInsertEvent inserted(&box, 0, QStringLiteral("missing"));
            QAccessibleTextCursorEvent moved(&box, 7);
            QAccessibleEvent focused(&box, QAccessible::Focus);
            EXPECT_EQ(!shown, platform::ui::IsUnseenTextChange(inserted));
            EXPECT_EQ(!shown, platform::ui::IsUnseenTextChange(moved));
            // Focus is no text change, so it is not held back even for a box that is not shown.
            EXPECT_FALSE(platform::ui::IsUnseenTextChange(focused));
        }
}

}  // namespace
