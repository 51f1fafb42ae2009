/*
 * Drives the main window of the setup program through its buttons, its close box and the keyboard,
 * and checks the result on the test disk, in the recorded shell calls and in ended_. Whether the
 * main button installs or uninstalls depends on the record a:\path.vlm, so the uninstall tests
 * call RecordInstallation before StartSetup. Each message box is announced with expect, together
 * with the answer it gives, before the action that opens it. Tests that need another start folder,
 * record or program state build a program of their own on the same kind of test services.
 */
#include "setup/windows/setup_window.h"
#include "tests/support/accessibility.h"
#include "tests/support/full_disk.h"
#include "tests/setup/windows/setup_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using platform::dosfs::Hidden;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;
using testing_support::Control;
using testing_support::StartCall;

// The caption of the window and the title of its message boxes, except for the question the close
// box asks.
const QString kSetupTitle = QStringLiteral("Velmo Strell Setup");
const QString kExitQuestion = QStringLiteral("Are you sure you want to exit Velmo Strell Installer?");
const QString kUninstallQuestion = QStringLiteral("Are you sure you want to uninstall Velmo Strell from your computer?");

class SetupWindowTest : public testing_support::SetupFixture {
protected:
    // An installation as the setup program leaves it, recorded on a: and c:.
    void RecordInstallation(const QString& installDir = QStringLiteral("c:\\velmos")) {
        // The path is written as one Latin-1 line ending in CR LF, the same on both drives; the
        // copy on a: is the one that turns the window to uninstalling.
        prefix_.put(QStringLiteral("a:\\path.vlm"), installDir.toLatin1() + "\r\n", Hidden);
        prefix_.put(QStringLiteral("c:\\path.vlm"), installDir.toLatin1() + "\r\n", Hidden);
        prefix_.put(QStringLiteral("a:\\check.vlm"), "1\r\n");
        // The contents do not matter to these tests, only that the files are there and hidden.
        for (const char* name : {"velmos.exe", "help.txt", "dirname.vlm", "docs.vlm", "paint", "paint.ex", "paint.pas"})
            prefix_.put(installDir + QLatin1Char('\\') + QString::fromLatin1(name), "x\r\n", Hidden);
        prefix_.makeFolders(installDir + QStringLiteral("\\vmx"));
        // The startup link lies outside the install folder, at the same place whatever installDir
        // is.
        prefix_.put(QStringLiteral("c:\\windows\\start menu\\programs\\startup\\velmos.lnk"), "link");
    }

    // Takes the way of the title bar's close box, not of the Exit button. The event loop then runs
    // once, so that work queued by the close is done before the checks.
    void Close() {
        setupWindow().close();
        QApplication::processEvents();
    }
};

TEST_F(SetupWindowTest, LooksAsDesigned) {
    StartSetup();
    QWidget& window = setupWindow();
    EXPECT_EQ(QStringLiteral("Form1"), window.objectName());
    EXPECT_EQ(kSetupTitle, window.windowTitle());
    testing_support::ExpectAccessibleNames(window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(QSize(500, 300), window.size());  // 7500 by 4500 twips
    // Equal smallest and largest sizes mean that the user cannot resize the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    // Places and sizes are in twips, 15 to a pixel at 96 dots per inch. The Exit button at 480,
    // 3720 with 1215 by 420 becomes 32, 248 with 81 by 28 pixels; all the values here divide by 15
    // without a remainder.
    const struct { const char* name; const char* text; QRect twips; } controls[] = {
        {"BackgroundPicture", "", {0, 0, 7500, 4500}},
        {"LogoPicture", "", {480, 480, 960, 960}},
        {"TrademarkLabel", "TM", {1500, 480, 375, 255}},
        {"WelcomeLabel", "Welcome to Velmo Strell setup", {480, 1800, 6600, 600}},
        {"ExitButton", "Exit", {480, 3720, 1215, 420}},
        {"MainButton", "Install Velmo Strell", {2160, 3720, 3180, 420}},
        {"HelpButton", "Help", {5805, 3720, 1215, 420}},
    };
    for (const auto& c : controls) {
        QWidget* control = Control<QWidget>(window, c.name);
        // Stops the test here, since the next check reads through the pointer.
        ASSERT_NE(nullptr, control);
        const QRect& t = c.twips;
        EXPECT_EQ(QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15), control->geometry()) << c.name;
        // The two picture labels have an empty text in the table and are left out of the text
        // check.
        if (auto* label = qobject_cast<QLabel*>(control); label && *c.text) {
            EXPECT_EQ(QString::fromLatin1(c.text), label->text()) << c.name;
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(QString::fromLatin1(c.text), button->text()) << c.name;
            EXPECT_EQ(button->text(), button->accessibleName()) << c.name;
        }
    }
    auto* background = Control<QLabel>(window, "BackgroundPicture");
    // The picture is stretched to its label, which covers the whole window.
    EXPECT_TRUE(background->hasScaledContents());
    EXPECT_FALSE(background->pixmap().isNull());
    EXPECT_FALSE(Control<QLabel>(window, "LogoPicture")->pixmap().isNull());

    auto* welcome = Control<QLabel>(window, "WelcomeLabel");
    EXPECT_TRUE(welcome->font().italic());
    // 21.75 points are 29 pixels at 96 dots per inch.
    EXPECT_DOUBLE_EQ(21.75, welcome->font().pointSizeF());
    EXPECT_EQ(QColor(Qt::white), welcome->palette().color(QPalette::WindowText));
    EXPECT_EQ(QColor(Qt::white), Control<QLabel>(window, "TrademarkLabel")->palette().color(QPalette::WindowText));
    // The whole welcome fits its label in the face the machine has.
    EXPECT_LE(welcome->fontMetrics().horizontalAdvance(welcome->text()), welcome->width());
}

TEST_F(SetupWindowTest, ModeComesFromTheRecordAtTheSetupRoot) {
    // A null record means that no file is written. A record of blanks counts as none, so the
    // window still offers to install.
    const struct { const char* record; const char* folder; const char* caption; } cases[] = {
        {nullptr, "a:\\", "Install Velmo Strell"},
        {"c:\\velmos\r\n", "a:\\", "Uninstall Velmo Strell"},
        {"   \r\n", "a:\\", "Install Velmo Strell"},
        // Started from another drive, whose root holds no record.
        {"c:\\velmos\r\n", "d:\\disk", "Install Velmo Strell"},
    };
    for (const auto& c : cases) {
        // Each case has its own disk and services, so no record is left over from the case before.
        // They are declared ahead of the program and so outlive it.
        testing_support::TestPrefix prefix;
        testing_support::ScriptedMessageBoxes boxes;
        testing_support::ScriptedModals modals;
        platform::shell::RecordingShell shell(prefix.fs());
        if (c.record)
            prefix.put(QStringLiteral("a:\\path.vlm"), c.record, Hidden);
        prefix.makeFolders(QString::fromLatin1(c.folder));
        setup::SetupProgram program({prefix.fs(), shell, boxes, modals, {}});
        // Set before start, because start itself can end the program, as it does when run from the
        // host's root drive.
        program.setEndProgram([] {});
        program.start(QString::fromLatin1(c.folder));
        auto* button = Control<QPushButton>(program.window(), "MainButton");
        EXPECT_EQ(QString::fromLatin1(c.caption), button->text()) << c.folder;
        EXPECT_EQ(button->text(), button->accessibleName());
    }
}

// The two cancelled questions come first because each must leave the window open for the next
// step; the Ok at the end closes it.
TEST_F(SetupWindowTest, ExitAndTheCloseBoxAskFirst) {
    StartSetup();
    boxes_.expect(kExitQuestion, kSetupTitle, Buttons::OkCancel, Icon::None, Answer::Cancel);
    testing_support::Click(setupWindow(), "ExitButton");
    EXPECT_FALSE(ended_);
    EXPECT_TRUE(setupWindow().isVisible());

    // The close box asks the same question under another title, which shows which of the two ways
    // was taken.
    boxes_.expect(kExitQuestion, QStringLiteral("Velmo Strell Installer"), Buttons::OkCancel, Icon::None, Answer::Cancel);
    Close();
    EXPECT_FALSE(ended_);
    EXPECT_TRUE(setupWindow().isVisible());

    // One question is announced, though the window closes as well: the answer given to the Exit
    // button holds for that close too.
    boxes_.expect(kExitQuestion, kSetupTitle, Buttons::OkCancel, Icon::None, Answer::Ok);
    testing_support::Click(setupWindow(), "ExitButton");
    EXPECT_TRUE(ended_);
    EXPECT_FALSE(setupWindow().isVisible());
}

// By the keyboard: Return on the focused Exit button asks as its click does; to a screen reader
// the setup window is a frame named by its caption, which tells its heading with it.
TEST_F(SetupWindowTest, ReturnPressesTheFocusedButtonAndTheWindowIsAFrame) {
    StartSetup();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&setupWindow());
    EXPECT_EQ(QAccessible::Window, window->role());
    EXPECT_EQ(setupWindow().windowTitle(), window->text(QAccessible::Name));
    EXPECT_EQ(QStringLiteral("Welcome to Velmo Strell setup"), window->text(QAccessible::Description));
    auto* exit = Control<QPushButton>(setupWindow(), "ExitButton");
    exit->setFocus();
    boxes_.expect(kExitQuestion, kSetupTitle, Buttons::OkCancel, Icon::None, Answer::Ok);
    // The key goes to the button itself. Space presses a QPushButton in any window, while Return
    // depends on its default and auto-default settings.
    QTest::keyClick(exit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(ended_);
}

// Stands apart from the test of the cancelled questions because an Ok ends the program, and each
// way out needs a running one.
TEST_F(SetupWindowTest, CloseBoxOkEndsTheProgram) {
    StartSetup();
    boxes_.expect(kExitQuestion, QStringLiteral("Velmo Strell Installer"), Buttons::OkCancel, Icon::None, Answer::Ok);
    Close();
    EXPECT_TRUE(ended_);
    EXPECT_FALSE(setupWindow().isVisible());
}

TEST_F(SetupWindowTest, HelpOpensTheSetupCopyAtTheChapterOfTheMode) {
    // The script has to be registered before the click, since the viewer opens and closes within
    // it.
    NoteHelpPositions();
    StartSetup();
    testing_support::Click(setupWindow(), "HelpButton");
    // The position is empty again once the viewer has closed, so it does not carry over to a later
    // opening.
    EXPECT_EQ(QString(), program_->state().HelpPosition);

    RecordInstallation();
    // The record is read at the start, so a new program is needed to see it. The old one is
    // destroyed before the new one is made on the same disk and services.
    program_.reset();
    program_ = std::make_unique<setup::SetupProgram>(setup::SetupServices{prefix_.fs(), shell_, boxes_, modals_, {}});
    // The end hook belongs to the program object, so the new one has to be given its own.
    program_->setEndProgram([this] { ended_ = true; });
    StartSetup();
    testing_support::Click(setupWindow(), "HelpButton");
    // 249 comes from the first run, without a record, and 881 from the second, with one; the order
    // of the list shows which mode asked for which.
    EXPECT_EQ((QStringList{QStringLiteral("249"), QStringLiteral("881")}), helpPositions_);
}

TEST_F(SetupWindowTest, UninstallCancelKeepsEverything) {
    RecordInstallation();
    StartSetup();
    // Taken after the start and before the click, so that a difference can only come from the
    // cancelled uninstall.
    const QStringList before = fs().fileList(QStringLiteral("c:\\velmos"), QStringLiteral("*.*"), true);
    boxes_.expect(kUninstallQuestion, kSetupTitle, Buttons::OkCancel, Icon::None, Answer::Cancel);
    ClickMain();
    EXPECT_FALSE(ended_);
    EXPECT_TRUE(setupWindow().isVisible());
    EXPECT_EQ(before, fs().fileList(QStringLiteral("c:\\velmos"), QStringLiteral("*.*"), true));
    // These are the traces that the listing of files in the install folder does not cover: the
    // records, the marker, the subfolder and the startup link.
    for (const char* kept : {"a:\\path.vlm", "c:\\path.vlm", "a:\\check.vlm", "c:\\velmos\\vmx",
                             "c:\\windows\\start menu\\programs\\startup\\velmos.lnk"})
        EXPECT_TRUE(fs().exists(QString::fromLatin1(kept))) << kept;
    EXPECT_TRUE(shell_.calls().isEmpty());
}

TEST_F(SetupWindowTest, UninstallRemovesTheFilesStartsTheBatchFileAndEnds) {
    RecordInstallation();
    StartSetup();
    boxes_.expect(kUninstallQuestion, kSetupTitle, Buttons::OkCancel, Icon::None, Answer::Ok);
    ClickMain();
    EXPECT_TRUE(ended_);
    EXPECT_FALSE(setupWindow().isVisible());
    EXPECT_EQ(QStringList(), fs().fileList(QStringLiteral("c:\\velmos"), QStringLiteral("*.*"), true));
    // The subfolder has to be gone by now, because the plain rmdir in the batch file removes only
    // an empty folder.
    EXPECT_FALSE(fs().exists(QStringLiteral("c:\\velmos\\vmx")));
    // The marker stays on the setup disk and goes from 1 to 0.
    EXPECT_EQ(QByteArray("0\r\n"), prefix_.bytes(QStringLiteral("a:\\check.vlm")));
    // The batch file does what is left to do after the program has ended: it deletes setup.exe,
    // then the emptied folder, then itself. The blank before the second del is part of the
    // expected bytes. The setup.exe line is written although RecordInstallation puts no such file
    // there.
    EXPECT_EQ(QByteArray("del c:\\velmos\\setup.exe\r\nrmdir c:\\velmos\r\n del c:\\velmo.bat\r\nexit\r\n"),
              prefix_.bytes(QStringLiteral("c:\\velmo.bat")));
    EXPECT_EQ(QList<platform::shell::ShellCall>{StartCall(QStringLiteral("c:\\velmo.bat"), QStringLiteral("c:\\"))},
              shell_.calls());
}

// On a full disk the batch file and the marker cannot be written: the user is told, an
// earlier batch file keeps its bytes and is not started.
TEST_F(SetupWindowTest, FullDiskUninstallNamesWhatCouldNotBeWrittenAndStartsNothing) {
    RecordInstallation();
    // Written while the disk still has room, with contents that the uninstall would not write, so
    // that an overwrite or a truncation shows.
    prefix_.put(QStringLiteral("c:\\velmo.bat"), "echo earlier\r\n");
    StartSetup();
    boxes_.expect(kUninstallQuestion, kSetupTitle, Buttons::OkCancel, Icon::None, Answer::Ok);
    // The second box comes after the question is answered and lists both files in one message, one
    // to a line.
    boxes_.expect(QStringLiteral("Uninstallation incomplete. These files could not be written:\n\n"
                                 "a:\\check.vlm\nc:\\velmo.bat"),
                  kSetupTitle, Buttons::Ok, Icon::Exclamation);
    {
        // The full disk lasts for the click alone; the checks below run after it has been lifted.
        testing_support::FullDisk full;
        ClickMain();
    }
    // Without this check the test would also pass if the message about the unwritten files never
    // came.
    boxes_.verifyAllShown();
    EXPECT_TRUE(ended_);
    EXPECT_EQ(QByteArray("echo earlier\r\n"), prefix_.bytes(QStringLiteral("c:\\velmo.bat")));
    EXPECT_TRUE(shell_.calls().isEmpty());
}

TEST_F(SetupWindowTest, HostRootIsRefused) {
    // Started from a folder of the host's root drive: a message, and no window.
    boxes_.expect(QStringLiteral("Velmo Strell Setup cannot run from drive z:, which holds the host's root folder (/): "
                                 "it would write its records there. Start setup.exe from the distribution disk in drive a:."),
                  kSetupTitle, Buttons::Ok, Icon::Critical);
    // The refusal comes from within start, so its box is announced beforehand.
    program_->start(QStringLiteral("z:\\tmp\\dist"));
    EXPECT_TRUE(ended_);

    // An install path recorded on such a drive is not removed.
    testing_support::TestPrefix prefix;
    platform::shell::RecordingShell shell(prefix.fs());
    testing_support::ScriptedMessageBoxes boxes;
    testing_support::ScriptedModals modals;
    // The record lies on a: and is found there as usual, so the window opens to uninstall; only
    // the path in it points to the refused drive.
    prefix.put(QStringLiteral("a:\\path.vlm"), "z:\\velmos\r\n", Hidden);
    setup::SetupProgram program({prefix.fs(), shell, boxes, modals, {}});
    bool ended = false;
    program.setEndProgram([&] { ended = true; });
    program.start(QStringLiteral("a:\\"));
    // The refusal takes the place of the uninstall question, which is not announced here.
    boxes.expect(QStringLiteral("Velmo Strell Setup does not remove files from drive z:, which holds the host's root folder (/)."),
                 kSetupTitle, Buttons::Ok, Icon::Exclamation);
    testing_support::Click(program.window(), "MainButton");
    // Unlike the refused start, a refused removal leaves the program running and the record in
    // place.
    EXPECT_FALSE(ended);
    EXPECT_TRUE(prefix.fs().exists(QStringLiteral("a:\\path.vlm")));
    EXPECT_TRUE(shell.calls().isEmpty());
}

}  // namespace
