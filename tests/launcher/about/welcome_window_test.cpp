/*
 * Starts the launcher on prepared disks and checks when the welcome window appears, what it leaves
 * behind and what opens next. The state that matters lives in two files: without first.vlm the
 * welcome window (Form18) opens, and without docs.vlm the Documents Folder window (Form10)
 * follows. Tests that care only about the welcome therefore put docs.vlm in place beforehand.
 * Files and scripts must be set up before the start, because the windows open during it.
 */
#include "launcher/window/launcher_window.h"

#include "tests/support/accessibility.h"
#include "tests/support/launcher_fixture.h"
#include "tests/support/widget_actions.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using platform::dosfs::Hidden;
using testing_support::Click;

const QString FirstVlm = QStringLiteral("c:\\velmos\\first.vlm");
const QString DocsVlm = QStringLiteral("c:\\velmos\\docs.vlm");
// Files are compared with this byte for byte, so the closing CR LF counts too.
const QByteArray NotFirstTime("Not first time\r\n");

// There is no SetUp here that starts the launcher: every test first arranges the disk, then starts
// it itself.
class WelcomeWindowTest : public testing_support::LauncherFixture {};

// A missing button fails the test but null is still returned. The one caller gets here after its
// own loop has asserted that a control of this name exists.
QPushButton* CloseButton(QDialog& dialog) {
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("CloseButton"));
    EXPECT_NE(nullptr, button);
    return button;
}

// Takes 15 twips to the pixel, dropping any remainder: TwipsRect(1440, 1800, 1095, 375) is at 96,
// 120 and measures 73 by 25.
QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The first start after installation: the welcome window, then the Documents Folder window,
// both before the launcher window shows, which then opens at its saved place.
TEST_F(WelcomeWindowTest, FirstStartShowsWelcomeThenDocumentsFolderThenTheLauncher) {
    // Neither first.vlm nor docs.vlm is created, so both windows are due.
    prefix_.makeFolders(QStringLiteral("c:\\velmos"));
    // The saved place is in twips; 3000 and 1500 must come back from topTwips() and leftTwips()
    // below.
    prefix_.put(QStringLiteral("c:\\velmos\\top.txt"), "3000\r\n", Hidden);
    prefix_.put(QStringLiteral("c:\\velmos\\left.txt"), "1500\r\n", Hidden);
    // Both flags begin as false, so a script that never runs fails the checks after the start.
    bool launcherHidden[2] = {false, false};
    modals_.on(QStringLiteral("Form18"), [&](QDialog& welcome) {
        // The launcher window object already exists at this point; only its showing waits. It has
        // to be sampled here, as it is visible once the start is over.
        launcherHidden[0] = !app_->launcherWindow()->isVisible();
        Click(welcome, "CloseButton");
    });
    modals_.on(QStringLiteral("Form10"), [&](QDialog& documents) {
        launcherHidden[1] = !app_->launcherWindow()->isVisible();
        // The welcome window has already recorded itself.
        EXPECT_EQ(NotFirstTime, prefix_.bytes(FirstVlm));
        // Nothing is typed before OK, so the docs.vlm checked below holds the folder the window
        // itself proposed.
        Click(documents, "OkButton");
    });
    StartLauncher();

    // Comparing the whole list checks the order and also that no other scripted window opened.
    EXPECT_EQ((QStringList{QStringLiteral("Form18"), QStringLiteral("Form10")}), modals_.opened());
    EXPECT_TRUE(launcherHidden[0]);
    EXPECT_TRUE(launcherHidden[1]);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(3000, window().topTwips());
    EXPECT_EQ(1500, window().leftTwips());
    EXPECT_EQ(NotFirstTime, prefix_.bytes(FirstVlm));
    EXPECT_EQ(QByteArray("c:\\my documents\r\n"), prefix_.bytes(DocsVlm));
}

// However the window closes, first.vlm is written; with it in place the next start shows no
// welcome, and deleting it brings the welcome back.
TEST_F(WelcomeWindowTest, EveryWayOfClosingRecordsTheFirstStart) {
    // A dialog takes Escape as reject(), while w.close() begins with a close event, so the record
    // has to be written whichever path closes the window.
    const struct { const char* how; std::function<void(QDialog&)> close; } ways[] = {
        {"Close button", [](QDialog& w) { Click(w, "CloseButton"); }},
        {"close box", [](QDialog& w) { w.close(); }},
        {"Escape", [](QDialog& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // Each way gets its own disk, shell and script list, so no first.vlm is left over from the
        // previous way and opened() begins empty.
        testing_support::TestPrefix prefix;
        platform::shell::RecordingShell shell(prefix.fs());
        testing_support::ScriptedModals modals;
        prefix.put(QStringLiteral("c:\\velmos\\docs.vlm"), "c:\\my documents\r\n");
        modals.on(QStringLiteral("Form18"), way.close);
        // Start 0 finds no first.vlm and shows the welcome, start 1 finds it and does not, start 2
        // has it deleted and shows the welcome again: two openings in three starts.
        for (int start = 0; start < 3; ++start) {
            if (start == 2)
                prefix.fs().removeFile(FirstVlm);
            // A new application for each start means that only the files carry anything over from
            // one to the next.
            launcher::LauncherApplication app({prefix.fs(), shell, boxes_, modals});
            app.setEndProgram([] {});
            app.start(QStringLiteral("c:\\velmos"));
            EXPECT_EQ(NotFirstTime, prefix.bytes(FirstVlm));
        }
        EXPECT_EQ((QStringList{QStringLiteral("Form18"), QStringLiteral("Form18")}), modals.opened());
    }
}

// When first.vlm cannot be written the window still closes, and shows again next time.
TEST_F(WelcomeWindowTest, AFailedWriteStillClosesAndTheWelcomeReturns) {
    prefix_.put(DocsVlm, "c:\\my documents\r\n");
    prefix_.makeFolders(FirstVlm);  // a folder where the file should go
    modals_.on(QStringLiteral("Form18"), [](QDialog& w) { Click(w, "CloseButton"); });
    StartLauncher();
    EXPECT_TRUE(window().isVisible());

    // The second application shares the fixture's disk and scripts, so the same script closes its
    // welcome window and the count of 2 covers both starts.
    launcher::LauncherApplication again({prefix_.fs(), shell_, boxes_, modals_});
    again.setEndProgram([] {});
    again.start(QStringLiteral("c:\\velmos"));
    EXPECT_EQ(2, modals_.timesOpened(QStringLiteral("Form18")));
}

TEST_F(WelcomeWindowTest, LooksAsDesigned) {
    // With docs.vlm present and first.vlm absent, the welcome is the only one of the two windows
    // to open.
    prefix_.put(DocsVlm, "c:\\my documents\r\n");
    modals_.on(QStringLiteral("Form18"), [](QDialog& welcome) {
        EXPECT_FALSE(welcome.windowTitle().isEmpty());
        EXPECT_FALSE(testing_support::AccessibleName(&welcome).isEmpty());
        EXPECT_EQ(QSize(281, 155), welcome.size());  // 4215 by 2325 twips
        EXPECT_EQ(welcome.minimumSize(), welcome.maximumSize());
        EXPECT_FALSE(welcome.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(welcome.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        const struct { const char* name; QRect geometry; } controls[] = {
            {"GreetingLabel", TwipsRect(120, 120, 2295, 255)},
            {"MessageLabel", TwipsRect(120, 480, 3975, 855)},
            {"WelcomePicture", TwipsRect(120, 1440, 735, 735)},
            {"CloseButton", TwipsRect(1440, 1800, 1095, 375)},
        };
        for (const auto& c : controls) {
            auto* control = welcome.findChild<QWidget*>(QString::fromLatin1(c.name));
            // The first missing control ends the script here, before its pointer is used.
            ASSERT_NE(nullptr, control) << c.name;
            EXPECT_EQ(c.geometry, control->geometry()) << c.name;
            EXPECT_FALSE(testing_support::AccessibleName(control).isEmpty()) << c.name;
        }
        EXPECT_FALSE(welcome.findChild<QLabel*>(QStringLiteral("WelcomePicture"))->pixmap().isNull());
        EXPECT_EQ(QStringLiteral("Close"), CloseButton(welcome)->text());
        Click(welcome, "CloseButton");
    });
    // The checks above run inside this call, since the window opens during the start.
    StartLauncher();
}

}  // namespace
