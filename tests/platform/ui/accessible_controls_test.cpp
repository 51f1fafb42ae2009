// What screen readers are told of the system's windows and controls where Qt's own account
// falls short: windows of plain widgets, text boxes, the status line and lists.

#include "platform/ui/accessible_controls.h"
#include "platform/ui/accessible_text_box.h"
#include "platform/ui/drive_list.h"
#include "platform/ui/folder_list.h"
#include "platform/ui/status_line.h"
#include "platform/ui/text_boxes.h"
#include "platform/ui/widgets.h"
#include "tests/support/accessibility.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/test_prefix.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testing_support::AccessibleEventLog;

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

TEST(AccessibleControlsTest, AWindowOfAPlainWidgetIsAFrameNamedByItsCaption) {
    QWidget bar;
    bar.setWindowTitle(QStringLiteral("Velmo Strell"));
    auto* inner = new QWidget(&bar);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Options"));
    EXPECT_EQ(QAccessible::Window, Accessible(&bar)->role());
    EXPECT_EQ(QStringLiteral("Velmo Strell"), Accessible(&bar)->text(QAccessible::Name));
    bar.setWindowTitle(QStringLiteral("Renamed"));
    EXPECT_EQ(QStringLiteral("Renamed"), Accessible(&bar)->text(QAccessible::Name));
    EXPECT_NE(QAccessible::Window, Accessible(inner)->role());
    EXPECT_EQ(QAccessible::Dialog, Accessible(&dialog)->role());
}

// The questions a screen reader asks of a text box, and the answers: the run of attributes
// covers the whole text (a reader reads a line run by run), and every piece at, before and
// after an offset, the end of the text included, comes back at once.
TEST(AccessibleControlsTest, ATextBoxAnswersForItsWholeText) {
    QLineEdit box(QStringLiteral("c:\\windows"));
    QAccessibleTextInterface* text = Accessible(&box)->textInterface();
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(QAccessible::EditableText, Accessible(&box)->role());
    EXPECT_EQ(10, text->characterCount());
    for (int offset : {0, 5, 9, 10}) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(std::make_pair(0, 10), std::make_pair(start, end)) << offset;
    }

    enum Where { At, Before, After };
    const struct { Where where; int offset; QAccessible::TextBoundaryType type; const char* piece; int start, end; } cases[] = {
        {At, 9, QAccessible::LineBoundary, "c:\\windows", 0, 10},
        {At, 10, QAccessible::LineBoundary, "c:\\windows", 0, 10},
        {At, 10, QAccessible::WordBoundary, "windows", 3, 10},
        {At, 10, QAccessible::SentenceBoundary, "c:\\windows", 0, 10},
        {At, 10, QAccessible::CharBoundary, "", 10, 10},
        {At, 9, QAccessible::CharBoundary, "s", 9, 10},
        {At, 1, QAccessible::WordBoundary, "c:\\", 0, 3},
        {Before, 10, QAccessible::CharBoundary, "s", 9, 10},
        {Before, 10, QAccessible::WordBoundary, "c:\\", 0, 3},
        {Before, 0, QAccessible::WordBoundary, "", 0, 0},
        {After, 0, QAccessible::WordBoundary, "windows", 3, 10},
        {After, 10, QAccessible::WordBoundary, "", 10, 10},
        {After, 4, QAccessible::LineBoundary, "", 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.where) + " " + std::to_string(c.offset) + " " + std::to_string(c.type));
        int start = -1, end = -1;
        const QString piece = c.where == At       ? text->textAtOffset(c.offset, c.type, &start, &end)
                              : c.where == Before ? text->textBeforeOffset(c.offset, c.type, &start, &end)
                                                  : text->textAfterOffset(c.offset, c.type, &start, &end);
        EXPECT_EQ(QString::fromLatin1(c.piece), piece);
        EXPECT_EQ(c.start, start);
        EXPECT_EQ(c.end, end);
    }
}

TEST(AccessibleControlsTest, ATextBoxReportsCaretSelectionAndAMaskedText) {
    QLineEdit box(QStringLiteral("dir work"));
    box.setSelection(5, 3);
    QAccessibleInterface* accessible = Accessible(&box);
    QAccessibleTextInterface* text = accessible->textInterface();
    int start = -1, end = -1;
    ASSERT_EQ(1, text->selectionCount());
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(5, 8), std::make_pair(start, end));
    EXPECT_EQ(8, text->cursorPosition());
    EXPECT_EQ(QStringLiteral("ork"), text->text(5, 8));
    EXPECT_TRUE(accessible->state().editable);

    platform::ui::MaskInput(&box);
    box.setText(QStringLiteral("secret"));
    EXPECT_TRUE(accessible->state().passwordEdit);
    EXPECT_EQ(QStringLiteral("******"), accessible->text(QAccessible::Value));
    EXPECT_EQ(QStringLiteral("******"), text->text(0, -1));
    EXPECT_EQ(QStringLiteral("******"), text->textAtOffset(0, QAccessible::LineBoundary, &start, &end));

    box.setReadOnly(true);
    accessible->editableTextInterface()->insertText(0, QStringLiteral("x"));
    EXPECT_EQ(QStringLiteral("secret"), box.text());
}

// Tab into a text box, empty or not, tells the reader of the focus before anything of the
// caret: a caret told first makes a reader take the box for focused already, and it then says
// nothing of an empty one.
TEST(AccessibleControlsTest, TabIntoATextBoxTellsTheFocusFirst) {
    for (const char* contents : {"", "c:\\work"}) {
        SCOPED_TRACE(contents);
        QDialog window;
        auto* name = new QLineEdit(&window);
        name->setObjectName(QStringLiteral("Text1"));
        auto* path = new QLineEdit(QString::fromLatin1(contents), &window);
        path->setObjectName(QStringLiteral("Text2"));
        path->move(0, 40);
        window.show();
        window.activateWindow();
        name->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        AccessibleEventLog log;
        QTest::keyClick(name, Qt::Key_Tab);
        ASSERT_TRUE(path->hasFocus());
        const qsizetype focus = log.events().indexOf(QStringLiteral("focus Text2"));
        ASSERT_GE(focus, 0) << log.events().join(QLatin1String(", ")).toStdString();
        for (qsizetype i = 0; i < focus; ++i)
            EXPECT_FALSE(log.events()[i].startsWith(QLatin1String("caret Text2"))) << log.events()[i].toStdString();
    }
}

// The status line is the window's status bar, named by its text; each new text is shown to
// the reader as a notice, which it speaks though the focus is elsewhere, once the window is
// active.
TEST(AccessibleControlsTest, AStatusLineTellsOfEachNewText) {
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* line = new platform::ui::StatusLine(QStringLiteral("Enter your shortcut or document to begin."), &window);
    QAccessibleInterface* accessible = Accessible(line);
    EXPECT_EQ(QAccessible::StatusBar, accessible->role());
    EXPECT_EQ(QStringLiteral("Enter your shortcut or document to begin."), accessible->text(QAccessible::Name));
    ASSERT_EQ(1, accessible->childCount());
    QAccessibleInterface* notice = accessible->child(0);
    EXPECT_EQ(QAccessible::Notification, notice->role());
    EXPECT_EQ(accessible, notice->parent());

    AccessibleEventLog log;
    line->showStatus(QStringLiteral("The hotkey is in use by another program."));
    EXPECT_EQ(QStringLiteral("The hotkey is in use by another program."), line->text());
    EXPECT_FALSE(log.events().contains(QStringLiteral("show notice"))) << "not before the window is active";

    window.show();
    window.activateWindow();
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::processEvents();
    EXPECT_EQ(1, log.events().count(QStringLiteral("show notice")));
    EXPECT_EQ(QStringLiteral("The hotkey is in use by another program."), accessible->text(QAccessible::Name));
    EXPECT_EQ(QStringLiteral("The hotkey is in use by another program."), notice->text(QAccessible::Name));

    log.clear();
    line->showStatus(QStringLiteral("The hotkey's key is not on this keyboard."));
    EXPECT_EQ(1, log.events().count(QStringLiteral("show notice")));
    EXPECT_EQ(QStringLiteral("The hotkey's key is not on this keyboard."), notice->text(QAccessible::Name));
}

// A list that takes the focus tells its current item, and selects none.
TEST(AccessibleControlsTest, AListTakingTheFocusTellsItsCurrentItem) {
    const struct { QStringList items; int current; int told; } cases[] = {
        {{QStringLiteral("exit"), QStringLiteral("help"), QStringLiteral("support")}, -1, 0},
        {{QStringLiteral("exit"), QStringLiteral("help"), QStringLiteral("support")}, 2, 2},
        {{QStringLiteral("report.txt")}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        QDialog window;
        auto* button = new QPushButton(QStringLiteral("Close"), &window);
        auto* list = new QListWidget(&window);
        list->setObjectName(QStringLiteral("List1"));
        list->move(0, 40);
        list->addItems(c.items);
        if (c.current >= 0)
            list->setCurrentRow(c.current, QItemSelectionModel::NoUpdate);
        window.show();
        window.activateWindow();
        button->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        AccessibleEventLog log;
        QTest::keyClick(button, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_TRUE(list->hasFocus());
        EXPECT_EQ(QStringLiteral("focus List1 child %1").arg(c.told), log.events().last());
        EXPECT_TRUE(list->selectedItems().isEmpty());
    }
}

// A drive box is named by what it is for and gives its drive as its value and text. A drive
// chosen in it is told as the focus on that entry of its list while it has the focus, and
// only then; the folder list that follows it tells nothing of its own move.
TEST(AccessibleControlsTest, ADriveBoxTellsItsNameItsDriveAndANewChoice) {
    testing_support::TestPrefix prefix;
    testing_support::ScriptedMessageBoxes boxes;
    QDialog window;
    auto* drives = new platform::ui::DriveList(prefix.fs(), boxes, &window);
    platform::ui::NameWidget(drives, QStringLiteral("Drive1"), QStringLiteral("Drives"));
    drives->view()->setObjectName(QStringLiteral("DriveEntries"));
    auto* folders = new platform::ui::FolderList(prefix.fs(), &window);
    folders->setObjectName(QStringLiteral("Dir1"));
    folders->move(0, 40);
    auto* other = new QPushButton(QStringLiteral("Close"), &window);
    other->move(0, 300);
    drives->attach(*folders);
    drives->showDrive(QLatin1Char('c'));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QAccessibleInterface* box = Accessible(drives);
    EXPECT_EQ(QAccessible::ComboBox, box->role());
    EXPECT_EQ(QStringLiteral("Drives"), box->text(QAccessible::Name));
    EXPECT_EQ(QStringLiteral("c:"), box->text(QAccessible::Value));
    ASSERT_NE(nullptr, box->textInterface());
    EXPECT_EQ(QStringLiteral("c:"), box->textInterface()->text(0, box->textInterface()->characterCount()));
    ASSERT_EQ(1, box->childCount());
    EXPECT_EQ(drives->view(), box->child(0)->object());

    const int c = drives->findText(QStringLiteral("c:"));
    const int other_drive = c == 0 ? 1 : 0;
    ASSERT_GE(drives->count(), 2);
    const QString otherText = drives->itemText(other_drive);
    const struct { bool focused; QStringList told; } cases[] = {
        {true, {QStringLiteral("focus DriveEntries child %1").arg(other_drive)}},
        {false, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.focused);
        drives->showDrive(QLatin1Char('c'));
        (k.focused ? static_cast<QWidget*>(drives) : other)->setFocus();
        AccessibleEventLog log;
        drives->setCurrentIndex(other_drive);
        QApplication::processEvents();
        EXPECT_EQ(otherText, box->text(QAccessible::Value));
        EXPECT_EQ(k.told, log.events().filter(QStringLiteral("focus")));
        EXPECT_TRUE(log.events().filter(QStringLiteral("Dir1")).filter(QRegularExpression("focus|event 3277[56]")).isEmpty())
            << log.events().join(QLatin1Char('|')).toStdString();
    }
}

// A box whose text is selected is read once as the focus comes (its selection is not told
// first) and nothing is said of the selection it loses as the focus leaves; the box's own
// filters still see both focus changes.
TEST(AccessibleControlsTest, APrefilledBoxIsToldOnceAndNotAsUnselectedOnLeaving) {
    QDialog window;
    auto* button = new QPushButton(QStringLiteral("Close"), &window);
    auto* box = new QLineEdit(QStringLiteral("c:\\my documents"), &window);
    box->setObjectName(QStringLiteral("Text1"));
    box->move(0, 40);
    box->selectAll();
    struct Counter : QObject {
        int focusChanges = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            focusChanges += event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
            return false;
        }
    } counter;
    box->installEventFilter(&counter);
    window.show();
    window.activateWindow();
    button->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    AccessibleEventLog log;
    QTest::keyClick(button, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    EXPECT_TRUE(box->hasSelectedText());
    EXPECT_EQ(QStringList{QStringLiteral("focus Text1")}, log.events().filter(QRegularExpression("^(focus|selection|caret)")));
    log.clear();
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(button->hasFocus());
    EXPECT_TRUE(log.events().filter(QRegularExpression("^(selection|caret)")).isEmpty()) << log.events().join('|').toStdString();
    EXPECT_EQ(2, counter.focusChanges);
}

// A box filled before its window is shown tells nothing then (the focus tells its text once
// the window is shown); filled in a shown window, it tells the change as before.
TEST(AccessibleControlsTest, ABoxFilledBeforeItsWindowIsShownTellsNothingThen) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        QDialog window;
        auto* box = new QLineEdit(&window);
        box->setObjectName(QStringLiteral("Text1"));
        if (shown) {
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        }
        AccessibleEventLog log;
        platform::ui::PrefillTextBox(box, QStringLiteral("c:\\my documents"), true);
        EXPECT_EQ(QStringLiteral("c:\\my documents"), box->selectedText());
        EXPECT_EQ(shown, !log.events().isEmpty()) << log.events().join('|').toStdString();
    }
}

}  // namespace
