/*
 * Checks that the help command opens the guide at its first line. A handler notes the top visible
 * line whenever the viewer opens and then closes it, and the tests compare the collected lines.
 */
#include "launcher/window/command_box.h"
#include "tests/support/launcher_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

class HelpCommandTest : public testing_support::LauncherFixture {
protected:
    void SetUp() override {
        PrepareInstallDir();
        StartLauncher();
    }
    // Records the top line of the viewer each time it opens, then closes it.
    void RecordTopLines() {
        // Must be registered before the viewer is opened, since it both reads the line and closes
        // the window.
        modals_.on(QStringLiteral("HelpViewer"), [this](QDialog& viewer) {
            auto* text = viewer.findChild<QPlainTextEdit*>(QStringLiteral("GuideText"));
            ASSERT_NE(nullptr, text);
            text->setFocus();
            // Pending events are handled first, so the viewer has settled before its position is
            // read.
            QApplication::processEvents();
            // The text block under a point just inside the top left corner is the first one
            // visible.
            topLines.append(text->cursorForPosition(QPoint(2, 2)).block().text());
            viewer.close();
        });
    }
    QStringList topLines;
};

TEST_F(HelpCommandTest, HelpInCapitalsWithBlanksOpensTheGuideAtTheTop) {
    RecordTopLines();
    TypeAndEnter(QStringLiteral("  HELP "));
    EXPECT_EQ(QStringList{QStringLiteral("******** Velmo Strell Help Guide ********")}, topLines);
    EXPECT_EQ(QStringList{QStringLiteral("help")}, state().History.entries());
    EXPECT_EQ(QString(), box().text());
}

TEST_F(HelpCommandTest, OpensAtTheTopAgainAfterAnotherWindowsHelp) {
    RecordTopLines();
    state().HelpPosition = QStringLiteral("5058");  // what the documents folder window's Help sets
    app_->showHelpViewer();
    // Opening the viewer uses up the stored position, so the next help command starts from the
    // top.
    EXPECT_EQ(QString(), state().HelpPosition);
    TypeAndEnter(QStringLiteral("help"));
    // Guards the access to the second line below; the first belongs to the opening with a
    // position.
    ASSERT_EQ(2, topLines.size());
    EXPECT_EQ(QStringLiteral("******** Velmo Strell Help Guide ********"), topLines.at(1));
}

}  // namespace
