/*
 * Runs the Installation window (Form2) from the setup window and checks what an install leaves
 * behind: files and records on the test drives, the startup link, the program start and the
 * questions asked on the way. Each test first queues the message boxes it expects, in the order
 * they should appear, then clicks through the window in a script, and afterwards examines the
 * prefix, links_, shell_ and ended_. The cases cover a full install, each way of saying no, steps
 * that fail, a full disk and paths that are refused.
 */
#include "tests/setup/windows/setup_fixture.h"
#include "tests/support/accessibility.h"
#include "tests/support/full_disk.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

using platform::dosfs::Hidden;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;
using testing_support::Click;
using testing_support::Control;
using testing_support::StartCall;

// The confirmation and closing boxes carry the setup title, while the question about creating the
// folder and the path refusals carry the Installation window's own title.
const QString kSetupTitle = QStringLiteral("Velmo Strell Setup");
const QString kInstallationTitle = QStringLiteral("Installation");

class InstallationWindowTest : public testing_support::SetupFixture {
protected:
    InstallationWindowTest() { StartSetup(); }

    // Opens the Installation window from the setup window and runs the script in it.
    void InInstallationWindow(std::function<void(QDialog&)> script) {
        // The script has to be in place before ClickMain, which opens the window and runs it. The
        // count afterwards fails a test whose script was never reached.
        modals_.on(QStringLiteral("Form2"), std::move(script));
        ClickMain();
        EXPECT_EQ(1, modals_.timesOpened(QStringLiteral("Form2")));
    }

    static QLineEdit* PathBox(QDialog& window) { return Control<QLineEdit>(window, "PathBox"); }
    static void TypePath(QDialog& window, const QString& path) {
        // Selecting everything first makes the typed keys replace the default c:\velmos instead of
        // being added to it.
        PathBox(window)->selectAll();
        QTest::keyClicks(PathBox(window), path);
    }

    void ExpectSure(Answer answer = Answer::Yes) {
        boxes_.expect(QStringLiteral("Are you sure?"), kSetupTitle, Buttons::YesNo, Icon::None, answer);
    }
    void ExpectCreate(const QString& path, Answer answer = Answer::Yes) {
        // For c:\velmos the expected text is "(c:\velmos) does not exist. Do you want to create
        // it?", with the brackets as part of the message.
        boxes_.expect(QLatin1Char('(') + path + QStringLiteral(") does not exist. Do you want to create it?"),
                      kInstallationTitle, Buttons::YesNo, Icon::None, answer);
    }
    // Queues the two boxes that close a successful install, in order: the completion notice, then
    // the question whether to start the program, answered with startNow.
    void ExpectEnd(Answer startNow) {
        boxes_.expect(QStringLiteral("Installation complete"), kSetupTitle, Buttons::Ok, Icon::None);
        boxes_.expect(QStringLiteral("Do you want to start Velmo Strell now?"), kSetupTitle, Buttons::YesNo, Icon::None,
                      startNow);
    }
};

TEST_F(InstallationWindowTest, LooksAsDesigned) {
    InInstallationWindow([](QDialog& window) {
        EXPECT_EQ(kInstallationTitle, window.windowTitle());
        testing_support::ExpectAccessibleNames(window);
        // At 15 twips to a pixel, 5895 / 15 = 393 and 2895 / 15 = 193. Equal minimum and maximum
        // sizes on the next line mean the user cannot resize the window.
        EXPECT_EQ(QSize(393, 193), window.size());  // 5895 by 2895 twips
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_EQ(QStringLiteral("c:\\velmos"), PathBox(window)->text());
        EXPECT_TRUE(PathBox(window)->hasFocus());
        EXPECT_EQ(QStringLiteral("Path to install to:"), Control<QLabel>(window, "PathLabel")->text());
        auto* licence = Control<QPushButton>(window, "LicenceButton");
        EXPECT_EQ(QStringLiteral("Read License Agreement"), licence->text());
        // The button's parent must be the frame itself, so it moves and hides together with it.
        EXPECT_EQ(Control<QGroupBox>(window, "LicenceFrame"), licence->parentWidget());
        EXPECT_FALSE(Control<QLabel>(window, "LogoPicture")->pixmap().isNull());
        const struct { const char* name; const char* caption; } buttons[] = {
            {"BrowseButton", "Browse"}, {"InstallButton", "Install"}, {"CancelButton", "Cancel"}, {"HelpButton", "Help"}};
        for (const auto& b : buttons)
            EXPECT_EQ(QString::fromLatin1(b.caption), Control<QPushButton>(window, b.name)->text());
        Click(window, "CancelButton");
    });
    // Cancelling closes only the Installation window; the setup window stays up and the program
    // goes on.
    EXPECT_FALSE(ended_);
    EXPECT_TRUE(setupWindow().isVisible());
}

TEST_F(InstallationWindowTest, LicenceOpensInNotepadAndHelpAtTheChapter) {
    NoteHelpPositions();
    InInstallationWindow([](QDialog& window) {
        Click(window, "LicenceButton");
        Click(window, "HelpButton");
        Click(window, "CancelButton");
    });
    // An ASSERT rather than an EXPECT, because first() on an empty list below would be invalid.
    ASSERT_EQ(1, shell_.calls().size());
    EXPECT_EQ(QStringLiteral("c:\\windows\\notepad.exe a:\\license.txt"), shell_.calls().first().file);
    EXPECT_EQ(platform::shell::ShellCall::Kind::StartProgram, shell_.calls().first().kind);
    EXPECT_EQ(QStringList{QStringLiteral("274")}, helpPositions_);
}

TEST_F(InstallationWindowTest, InstallsIntoANewFolderUnderTheBusyPointerAndStartsTheLauncher) {
    // The queue follows the order of the install: confirm, create the folder, report completion,
    // offer to start.
    ExpectSure();
    ExpectCreate(QStringLiteral("c:\\velmos"));
    ExpectEnd(Answer::Yes);
    InInstallationWindow([](QDialog& window) { Click(window, "InstallButton"); });

    EXPECT_TRUE(ended_);
    // One pointer is noted for each box, in the order shown. Only the second, the question about
    // creating the folder, comes up under the wait pointer; it is back to the arrow for the
    // completion notice and the start question.
    EXPECT_EQ((QList<Qt::CursorShape>{Qt::ArrowCursor, Qt::WaitCursor, Qt::ArrowCursor, Qt::ArrowCursor}),
              boxes_.pointers);
    // The marker reads 1 after an install that had to create its folder. Uninstalling is expected
    // to turn it into 0.
    EXPECT_EQ(QByteArray("1\r\n"), prefix_.bytes(QStringLiteral("a:\\check.vlm")));
    // The path record is kept twice, on the setup disk and on c:, and both copies are hidden.
    EXPECT_EQ(unsigned(Hidden), prefix_.attributes(QStringLiteral("a:\\path.vlm")));
    EXPECT_EQ(unsigned(Hidden), prefix_.attributes(QStringLiteral("c:\\path.vlm")));
    EXPECT_TRUE(fs().isFolder(QStringLiteral("c:\\velmos\\vmx")));
    EXPECT_TRUE(fs().isFile(QStringLiteral("c:\\velmos\\velmos.exe")));
    ASSERT_EQ(1, links_.calls().size());
    EXPECT_EQ(QStringLiteral("c:\\velmos\\velmos.exe"), links_.calls().first().target);
    // Exactly one program start is expected, the launcher with its own install folder as the
    // current folder.
    EXPECT_EQ(QList<platform::shell::ShellCall>{
                  StartCall(QStringLiteral("c:\\velmos\\velmos.exe"), QStringLiteral("c:\\velmos"))},
              shell_.calls());
}

TEST_F(InstallationWindowTest, NoToCreatingTheFolderKeepsTheWindowOpen) {
    ExpectSure();
    ExpectCreate(QStringLiteral("d:\\velmo"), Answer::No);
    InInstallationWindow([](QDialog& window) {
        TypePath(window, QStringLiteral("d:\\velmo"));
        Click(window, "InstallButton");
        EXPECT_TRUE(window.isVisible());
        // The pointer must be the arrow again once the user has said no, since the window stays in
        // use.
        EXPECT_EQ(Qt::ArrowCursor, window.cursor().shape());
        Click(window, "CancelButton");
    });
    EXPECT_FALSE(ended_);
    // Declining the folder has to come before anything is written: no folder, no path record, no
    // marker and no startup link.
    EXPECT_FALSE(fs().exists(QStringLiteral("d:\\velmo")));
    EXPECT_FALSE(fs().exists(QStringLiteral("a:\\path.vlm")));
    EXPECT_FALSE(fs().exists(QStringLiteral("a:\\check.vlm")));
    EXPECT_TRUE(links_.calls().isEmpty());
}

TEST_F(InstallationWindowTest, NoToAreYouSureDoesNothing) {
    // Only the first question is queued, as a no here ends the attempt before the folder is looked
    // at.
    ExpectSure(Answer::No);
    InInstallationWindow([](QDialog& window) {
        Click(window, "InstallButton");
        EXPECT_TRUE(window.isVisible());
        Click(window, "CancelButton");
    });
    EXPECT_FALSE(fs().exists(QStringLiteral("c:\\velmos")));
}

TEST_F(InstallationWindowTest, ExistingFolderAndNoToStartNowStillEnd) {
    // With the folder already present the question about creating it is not asked, so ExpectCreate
    // is left out.
    prefix_.makeFolders(QStringLiteral("c:\\velmos"));
    ExpectSure();
    ExpectEnd(Answer::No);
    InInstallationWindow([](QDialog& window) { Click(window, "InstallButton"); });
    EXPECT_TRUE(ended_);
    // No marker is left when the folder was there beforehand, unlike the install into a new
    // folder, which writes 1.
    EXPECT_FALSE(fs().exists(QStringLiteral("a:\\check.vlm")));
    EXPECT_TRUE(shell_.calls().isEmpty());
}

TEST_F(InstallationWindowTest, FailedStepsAreNamedInsteadOfComplete) {
    // Two separate failures are set up: a source file missing from the setup disk, and a link
    // maker that reports failure. The message must list both, the link first and then the file,
    // and the program still offers to start and ends.
    fs().removeFile(QStringLiteral("a:\\webname.vlm"));
    links_.setResult(false);
    ExpectSure();
    ExpectCreate(QStringLiteral("c:\\velmos"));
    boxes_.expect(QStringLiteral("Installation incomplete. These files and folders could not be written:\n\n"
                                 "c:\\windows\\start menu\\programs\\startup\\velmos.lnk\nc:\\velmos\\webname.vlm"),
                  kSetupTitle, Buttons::Ok, Icon::Exclamation);
    boxes_.expect(QStringLiteral("Do you want to start Velmo Strell now?"), kSetupTitle, Buttons::YesNo, Icon::None,
                  Answer::No);
    InInstallationWindow([](QDialog& window) { Click(window, "InstallButton"); });
    EXPECT_TRUE(ended_);
}

// Installing over an earlier installation on a full disk names every file it could not
// write, and each earlier file, records included, keeps its bytes and attributes.
TEST_F(InstallationWindowTest, FullDiskNamesEveryFileAndKeepsTheEarlierInstallation) {
    // Everything that stands for the earlier installation must be in place before the two
    // snapshots below, which are compared with the state after the failed install.
    prefix_.put(QStringLiteral("c:\\path.vlm"), "c:\\velmos\r\n", Hidden);
    for (const char* name : {"velmos.exe", "help.txt", "top.txt", "left.txt", "vname.vlm", "dirname.vlm", "webname.vlm"})
        prefix_.put(QStringLiteral("c:\\velmos\\") + QString::fromLatin1(name), "earlier\r\n");
    prefix_.makeFolders(QStringLiteral("c:\\velmos\\vmx"));
    const QStringList before = testing_support::FolderState(fs(), QStringLiteral("c:\\"));
    const QStringList setupDiskBefore = testing_support::FolderState(fs(), QStringLiteral("a:\\"));
    ExpectSure();
    // Twelve entries in the order the steps are tried: the record on a:, the startup link, the
    // record on c:, the seven files in the install folder, then the icon and velmorun.exe. No
    // question about creating the folder comes first, since c:\velmos exists.
    boxes_.expect(QStringLiteral("Installation incomplete. These files and folders could not be written:\n\n"
                                 "a:\\path.vlm\n"
                                 "c:\\windows\\start menu\\programs\\startup\\velmos.lnk\n"
                                 "c:\\path.vlm\n"
                                 "c:\\velmos\\velmos.exe\nc:\\velmos\\help.txt\nc:\\velmos\\top.txt\n"
                                 "c:\\velmos\\left.txt\nc:\\velmos\\vname.vlm\nc:\\velmos\\dirname.vlm\n"
                                 "c:\\velmos\\webname.vlm\nc:\\logo.ico\nc:\\windows\\system\\velmorun.exe"),
                  kSetupTitle, Buttons::Ok, Icon::Exclamation);
    boxes_.expect(QStringLiteral("Do you want to start Velmo Strell now?"), kSetupTitle, Buttons::YesNo, Icon::None,
                  Answer::No);
    InInstallationWindow([](QDialog& window) {
        // The disk is full only while the script runs. The object goes out of scope at its end, so
        // the checks that follow work on a normal disk.
        testing_support::FullDisk full;
        Click(window, "InstallButton");
    });
    boxes_.verifyAllShown();
    EXPECT_TRUE(ended_);
    EXPECT_EQ(before, testing_support::FolderState(fs(), QStringLiteral("c:\\")));
    // The setup disk is compared as well, because installing also tries to write a record there.
    EXPECT_EQ(setupDiskBefore, testing_support::FolderState(fs(), QStringLiteral("a:\\")));
}

TEST_F(InstallationWindowTest, PathsThatCannotTakeTheLauncherAreRefused) {
    // One path without a drive, one on the drive that holds the host's root, and one with double
    // quotes, which is c:\"x" once the escapes are read.
    const struct { const char* path; const char* message; } cases[] = {
        {"velmos", "Type the full path of the folder to install to, with its drive, such as c:\\velmos."},
        {"z:\\opt\\velmos", "Velmo Strell cannot be installed on drive z:, which holds the host's root folder (/). "
                            "Choose a folder on another drive, such as c:\\velmos."},
        {"c:\\\"x\"", "The install path cannot contain a double quote (\")."},
    };
    // Queued in the same order as the loop below types the paths. These refusals are the only
    // boxes expected, so "Are you sure?" is not asked for a path that cannot be used.
    for (const auto& c : cases)
        boxes_.expect(QString::fromLatin1(c.message), kInstallationTitle, Buttons::Ok, Icon::Exclamation);
    InInstallationWindow([&](QDialog& window) {
        for (const auto& c : cases) {
            TypePath(window, QString::fromLatin1(c.path));
            Click(window, "InstallButton");
            // The window must survive each refusal, or the next path could not be typed into it.
            EXPECT_TRUE(window.isVisible()) << c.path;
        }
        Click(window, "CancelButton");
    });
    EXPECT_FALSE(fs().exists(QStringLiteral("a:\\path.vlm")));
    EXPECT_FALSE(ended_);
}

}  // namespace
