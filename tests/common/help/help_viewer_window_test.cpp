// The help viewer: where it opens, its chapter menu, and what closing does to the caller.
#include "common/help/help_anchors.h"
#include "common/help/help_guide.h"
#include "common/help/help_viewer_window.h"
#include "tests/support/qstring_printer.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace help;

// Opens a viewer on a position string that the fixture owns, and reads back the caret, the top
// line and the scroll bar. The viewer writes to that string when it closes, so position_ is
// declared before viewer_ and is destroyed after it.
class HelpViewerTest : public testing::Test {
protected:
    // Opens the viewer the way a caller does and lets its text area take the focus.
    void Open(const QString& position, std::function<void()> support = {}) {
        position_ = position;
        // When a test calls Open again, the new viewer is built first and the assignment then
        // destroys the old one.
        viewer_ = std::make_unique<HelpViewerWindow>(position_, LauncherViewerPosition, support);
        viewer_->show();
        viewer_->activateWindow();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer_.get()));
        text()->setFocus();
        // Lets events queued by the focus change run before a test looks at the caret or the
        // scroll position.
        QApplication::processEvents();
        ASSERT_TRUE(text()->hasFocus());
    }

    QPlainTextEdit* text() const { return viewer_->findChild<QPlainTextEdit*>(QStringLiteral("GuideText")); }
    QAction* Action(const char* name) const { return viewer_->findChild<QAction*>(QString::fromLatin1(name)); }
    // The point is in viewport coordinates, so this is the paragraph at the upper left corner of
    // what is visible.
    QString TopLine() const {
        return text()->cursorForPosition(QPoint(0, 0)).block().text();
    }
    QString CaretLine() const { return text()->textCursor().block().text(); }
    int Caret() const { return text()->textCursor().position(); }
    // Guide offsets count a line break as two characters, the text document as one. The title line
    // has 41 characters, so line two starts at offset 43 in the guide but at caret position 42.
    int CaretFor(int offset) const { return CaretPositionForOffset(LoadHelpGuide(), offset); }
    bool EndInView() const {
        const QScrollBar* bar = text()->verticalScrollBar();
        // A bar whose maximum is 0 has nothing to scroll; without the first test, such a short
        // text would count as scrolled to its end.
        return bar->maximum() > 0 && bar->value() == bar->maximum();
    }
    bool CaretInView() const {
        // The whole caret rectangle must be visible; a caret cut off by the edge does not count.
        return text()->viewport()->rect().contains(text()->cursorRect());
    }

    QString position_;
    std::unique_ptr<HelpViewerWindow> viewer_;
};

TEST_F(HelpViewerTest, WindowAsDesigned) {
    bool supportOpened = false;
    Open(QString(), [&] { supportOpened = true; });
    EXPECT_EQ(viewer_->objectName(), QStringLiteral("HelpViewer"));
    EXPECT_EQ(viewer_->windowTitle(), QStringLiteral("Velmo Strell Help"));
    EXPECT_FALSE(viewer_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(viewer_->minimumSize(), viewer_->maximumSize());
    const int menuHeight = viewer_->findChild<QMenuBar*>()->height();
    // Sizes are in twips, 15 to the pixel: 8460 by 5295 gives 564 by 353 pixels. The menu bar's
    // height is added because it takes its room above the client area.
    EXPECT_EQ(viewer_->size(), QSize(8460 / 15, 5295 / 15 + menuHeight));
    EXPECT_EQ(text()->geometry(), QRect(120 / 15, 120 / 15 + menuHeight, 8175 / 15, 5055 / 15));
    EXPECT_TRUE(text()->isReadOnly());
    EXPECT_EQ(text()->font().families().value(0), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(text()->font().pointSizeF(), 9.75);

    // Read-only, but the caret moves and selects from the keyboard.
    const QString before = text()->toPlainText();
    // From the top, Down puts the caret at the start of line two and Shift+Right selects one
    // character. The typed letters must then change neither the text nor the selection, which
    // therefore runs from CaretFor(43) to one further.
    QTest::keyClick(text(), Qt::Key_Down);
    QTest::keyClick(text(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClicks(text(), QStringLiteral("typed"));
    EXPECT_EQ(text()->toPlainText(), before);
    EXPECT_EQ(text()->textCursor().selectionStart(), CaretFor(43));
    EXPECT_EQ(text()->textCursor().selectionEnd(), CaretFor(43) + 1);

    QStringList chapters;
    for (QAction* item : viewer_->findChild<QMenu*>(QStringLiteral("GotoChapterMenu"))->actions())
        chapters << item->text();
    EXPECT_EQ(chapters, QStringList({"1) Installation", "2) Uninstallation", "3) Basics of Velmo Strell",
                                     "4) Options window", "5) Shortcut Properties window",
                                     "6) Creating Shortcuts", "7) Accessing your documents"}));
    QStringList bar;
    for (QAction* item : viewer_->findChild<QMenuBar*>()->actions())
        bar << item->text();
    EXPECT_EQ(bar, QStringList({"&Goto Chapter", "&Help", "&Close"}));
    // Triggering the action calls the support function passed to Open, which sets the flag.
    Action("TechnicalSupport")->trigger();
    EXPECT_TRUE(supportOpened);
}

TEST_F(HelpViewerTest, SetupCopyHasNoHelpMenu) {
    position_.clear();
    // Built without a support function and never shown: the menus already exist after
    // construction.
    HelpViewerWindow viewer(position_, SetupViewerPosition);
    QStringList bar;
    for (QAction* item : viewer.findChild<QMenuBar*>()->actions())
        bar << item->text();
    EXPECT_EQ(bar, QStringList({"&Goto Chapter", "&Close"}));
    EXPECT_EQ(viewer.findChild<QAction*>(QStringLiteral("TechnicalSupport")), nullptr);
}

struct OpeningCase {
    int anchor;
    const char* heading;
};

// Takes the chapters that have enough text below them to be scrolled to the top. The last chapter
// does not, so it has a test of its own.
TEST_F(HelpViewerTest, OpensWithTheChapterHeadingAsTopLine) {
    const OpeningCase cases[] = {
        {HelpAnchor::Installation, "1. Installation"},
        {HelpAnchor::Uninstallation, "2. Uninstallation"},
        {HelpAnchor::Basics, "3. The Basics of Velmo Strell"},
        {HelpAnchor::OptionsWindow, "4. The Options window"},
        {HelpAnchor::ShortcutProperties, "5. Shortcut Properties Window"},
        {HelpAnchor::CreatingShortcuts, "6. Creating Shortcuts"},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.heading);
        Open(QString::number(c.anchor));
        EXPECT_EQ(TopLine(), QString::fromLatin1(c.heading));
        EXPECT_EQ(CaretLine(), QString::fromLatin1(c.heading));
        EXPECT_EQ(text()->textCursor().positionInBlock(), 0);
        EXPECT_FALSE(text()->textCursor().hasSelection());
        // The view must not be at its end, so the heading is on top because it was scrolled there,
        // not because the bar ran out.
        EXPECT_FALSE(EndInView());
    }
}

// Too little text follows this heading to fill the view, so the bar stops at its maximum before
// the heading reaches the top. The test therefore looks at the caret and its visibility, not at
// the top line.
TEST_F(HelpViewerTest, LastChapterOpensInTheLastScreenful) {
    Open(QString::number(HelpAnchor::DocumentsFolder));

    EXPECT_TRUE(EndInView());
    EXPECT_EQ(Caret(), CaretFor(HelpAnchor::DocumentsFolder));
    EXPECT_EQ(CaretLine(), QStringLiteral("7) Accessing your documents"));
    EXPECT_TRUE(CaretInView());
}

TEST_F(HelpViewerTest, OpensAtPlacesInsideALine) {
    for (const int anchor : {HelpAnchor::InstallationWindow, HelpAnchor::FolderBrowser,
                             HelpAnchor::PasswordProtection}) {
        SCOPED_TRACE(anchor);
        Open(QString::number(anchor));
        // The caret stands before the same text as the offset in the guide file.
        EXPECT_EQ(text()->toPlainText().mid(Caret(), 12), LoadHelpGuide().mid(anchor, 12));
        EXPECT_TRUE(CaretInView());
        // Compares paragraphs, since the caret stands inside the line and not at its start.
        EXPECT_EQ(text()->cursorForPosition(QPoint(0, 0)).block(), text()->textCursor().block());
    }
}

TEST_F(HelpViewerTest, EmptyPositionOpensAtTheTop) {
    Open(QString());
    EXPECT_EQ(Caret(), 0);
    EXPECT_EQ(text()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(TopLine(), QStringLiteral("******** Velmo Strell Help Guide ********"));
}

// The cases include plain text, digits followed by a letter, a negative number, and 99999999999,
// which is beyond the 2147483647 that a 32-bit int can hold. Each must put the caret at the end,
// unlike an empty position, which opens at the top.
TEST_F(HelpViewerTest, UnusablePositionLeavesTheCaretAtTheEnd) {
    for (const char* position : {"abc", "12x", "-5", "5723", "99999999999"}) {
        SCOPED_TRACE(position);
        Open(QString::fromLatin1(position));
        EXPECT_TRUE(text()->textCursor().atEnd());
        EXPECT_TRUE(EndInView());
    }
}

// Starts at the end so that the jump to the Options chapter has to scroll upwards. The jump back
// to the last chapter stops at the end of the bar, as it does on opening.
TEST_F(HelpViewerTest, ChapterMenuScrollsTheHeadingToTheTop) {
    Open(QString::number(HelpAnchor::DocumentsFolder));
    ASSERT_TRUE(EndInView());
    Action("GotoOptionsWindow")->trigger();
    EXPECT_EQ(TopLine(), QStringLiteral("4. The Options window"));
    EXPECT_EQ(Caret(), CaretFor(HelpAnchor::OptionsWindow));
    Action("GotoDocuments")->trigger();
    EXPECT_TRUE(EndInView());
    EXPECT_EQ(CaretLine(), QStringLiteral("7) Accessing your documents"));
}

// The viewer opens at chapter 6 and the menu then moves it to chapter 1. If the opening position
// were applied again when the focus returns, chapter 6 would be back on top.
TEST_F(HelpViewerTest, RegainingTheFocusDoesNotJumpAgain) {
    Open(QString::number(HelpAnchor::CreatingShortcuts));
    Action("GotoInstallation")->trigger();
    viewer_->findChild<QMenuBar*>()->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(text()->hasFocus());
    // Clicks near the upper left corner, on a line already in view, so the click itself gives no
    // cause to scroll.
    QTest::mouseClick(text()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(text()->hasFocus());
    EXPECT_EQ(TopLine(), QStringLiteral("1. Installation"));
}

TEST_F(HelpViewerTest, ClosingEmptiesTheCallersPosition) {
    for (const bool closeBox : {true, false}) {
        SCOPED_TRACE(closeBox ? "close box" : "&Close");
        // Fills the position anew in each round, so an empty string afterwards can only come from
        // this round's closing.
        Open(QString::number(HelpAnchor::OptionsWindow));
        if (closeBox)
            viewer_->close();
        else
            Action("CloseViewer")->trigger();
        EXPECT_FALSE(viewer_->isVisible());
        EXPECT_TRUE(position_.isEmpty());
    }
}

}  // namespace
