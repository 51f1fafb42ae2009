/*
 * Starts the launcher on a prepared drive image and checks its main bar from outside: the layout,
 * where it opens, what it saves on leaving, and the settings it reads at start. Files put in
 * c:\velmos before the start are the input, and window geometry, application state and the files'
 * bytes afterwards are the result. Positions are kept in twips, 15 to a pixel, so the values used
 * here are multiples of 15. Files have to be in place before StartLauncher() or start(), and tests
 * that loop over cases build a new drive and application for each one.
 */
#include "launcher/window/command_box.h"

#include "tests/support/accessibility.h"
#include "launcher/window/launcher_window.h"
#include "platform/ui/twips.h"
#include "tests/support/full_disk.h"
#include "tests/support/launcher_fixture.h"

#include <QBuffer>
#include <QLabel>
#include <QTest>
#include <QPushButton>
#include <QScreen>

namespace {

using platform::dosfs::Hidden;
using platform::dosfs::Normal;
using platform::shell::ShellCall;

class LauncherWindowTest : public testing_support::LauncherFixture {};

TEST_F(LauncherWindowTest, LooksAsDesigned) {
    PrepareInstallDir();
    StartLauncher();
    launcher::LauncherWindow& w = window();
    // Controls and windows are looked up by object name throughout these tests, so renaming one in
    // the launcher breaks the lookups.
    EXPECT_EQ(QStringLiteral("Form1"), w.objectName());
    EXPECT_EQ(QStringLiteral("Velmo Strell"), w.windowTitle());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(QSize(225, 65), w.size());  // 3375 by 975 twips
    // Equal minimum and maximum sizes are what make the bar impossible to resize.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    // Designed places in twips, relative to the bar. The status line starts at 720 / 15 = 48
    // pixels and is 255 / 15 = 17 high, so it ends exactly at the bar's height of 65. The picture
    // is 3855 / 15 = 257 pixels wide, more than the bar's 225, so its right edge is cut off.
    const struct { const char* name; QRect twips; } controls[] = {
        {"BackgroundPicture", {0, 0, 3855, 735}},
        {"CommandBox", {120, 120, 2055, 375}},
        {"OptionsButton", {2280, 120, 855, 375}},
        {"StatusLine", {0, 720, 3375, 255}},
    };
    for (const auto& c : controls) {
        auto* control = w.findChild<QWidget*>(QString::fromLatin1(c.name));
        // Has to be an ASSERT: the lines below dereference the pointer, and so do the lookups by
        // name after the loop.
        ASSERT_NE(nullptr, control) << c.name;
        EXPECT_EQ(QRect(c.twips.x() / 15, c.twips.y() / 15, c.twips.width() / 15, c.twips.height() / 15),
                  control->geometry()) << c.name;
        EXPECT_FALSE(testing_support::AccessibleName(control).isEmpty()) << c.name;
    }
    EXPECT_EQ(QStringLiteral("Options"), w.findChild<QPushButton*>(QStringLiteral("OptionsButton"))->text());
    EXPECT_EQ(QStringLiteral("Enter your shortcut or document to begin."),
              w.findChild<QLabel*>(QStringLiteral("StatusLine"))->text());
    EXPECT_TRUE(w.hasPicture());
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_TRUE(box().hasFocus());
}

TEST_F(LauncherWindowTest, OpensAtTheDesignedPlaceWhenNoPositionIsSaved) {
    PrepareInstallDir();
    StartLauncher();
    // Dividing and multiplying by 15 rounds down to whole pixels, the finest step a window can
    // take. Here it changes nothing: 2535 is 169 pixels and 5685 is 379.
    EXPECT_EQ(2535 / 15 * 15, window().leftTwips());
    EXPECT_EQ(5685 / 15 * 15, window().topTwips());
    // The files hold other values than the place on the screen: 5295 against 5685 for the top,
    // 2400 against 2535 for the left.
    EXPECT_EQ(QByteArray("5295\r\n"), prefix_.bytes(QStringLiteral("c:\\velmos\\top.txt")));
    EXPECT_EQ(QByteArray("2400\r\n"), prefix_.bytes(QStringLiteral("c:\\velmos\\left.txt")));
}

TEST_F(LauncherWindowTest, OpensAtTheSavedPosition) {
    PrepareInstallDir();
    // The blanks around the number are the form the launcher itself writes on leaving, the bare
    // number below is the other form; both have to be read.
    prefix_.put(QStringLiteral("c:\\velmos\\top.txt"), " 3000 \r\n", Hidden);
    prefix_.put(QStringLiteral("c:\\velmos\\left.txt"), "1500\r\n", Hidden);
    StartLauncher();
    EXPECT_EQ(3000, window().topTwips());
    EXPECT_EQ(1500, window().leftTwips());
    // The state keeps the text without its blanks and line end. A missing value turns into an
    // empty string and fails the comparison.
    EXPECT_EQ(QStringLiteral("3000"), state().SavedTop.value_or(QString()));
}

// Saved on a larger screen: shown whole on this one, and the saved place kept until the user
// moves the bar or leaves.
TEST_F(LauncherWindowTest, APlaceOffTheScreenComesBackOnItAndStaysSaved) {
    PrepareInstallDir();
    prefix_.put(QStringLiteral("c:\\velmos\\top.txt"), "28500\r\n", Hidden);   // 1900 pixels
    prefix_.put(QStringLiteral("c:\\velmos\\left.txt"), "36000\r\n", Hidden);  // 2400 pixels
    StartLauncher();
    const QRect screen = window().screen()->availableGeometry();
    // frameGeometry() includes the title bar and borders, so the whole window has to be on the
    // screen, not just its contents.
    EXPECT_TRUE(screen.contains(window().frameGeometry())) << window().frameGeometry().x() << ","
                                                           << window().frameGeometry().y();
    // QRect::right() is the last column inside the rectangle, x + width - 1, hence the + 1. On a
    // screen 1920 wide starting at 0, a frame of 225 would open at 1920 - 225 = 1695.
    EXPECT_EQ(screen.right() + 1 - window().frameGeometry().width(), window().pos().x());
    EXPECT_EQ(QByteArray("28500\r\n"), prefix_.bytes(QStringLiteral("c:\\velmos\\top.txt")));
    EXPECT_EQ(QByteArray("36000\r\n"), prefix_.bytes(QStringLiteral("c:\\velmos\\left.txt")));
    window().close();
    // Leaving replaces the saved 36000 with the place the bar really has, written with a blank on
    // each side.
    EXPECT_EQ(" " + QByteArray::number(window().leftTwips()) + " \r\n",
              prefix_.bytes(QStringLiteral("c:\\velmos\\left.txt")));
}

TEST_F(LauncherWindowTest, ANonNumericCoordinateKeepsTheDesignedOne) {
    PrepareInstallDir();
    prefix_.put(QStringLiteral("c:\\velmos\\top.txt"), "high\r\n", Hidden);
    prefix_.put(QStringLiteral("c:\\velmos\\left.txt"), " 1500 \r\n", Hidden);
    StartLauncher();
    // Each coordinate falls back on its own: the unreadable top takes the designed value while the
    // left from the file is still used.
    EXPECT_EQ(5685 / 15 * 15, window().topTwips());
    EXPECT_EQ(1500, window().leftTwips());
}

TEST_F(LauncherWindowTest, FirstStartCreatesAndHidesTheRecords) {
    prefix_.makeFolders(QStringLiteral("c:\\velmos"));
    modals_.allowUnscripted(QStringLiteral("Form18"));  // the welcome window
    modals_.allowUnscripted(QStringLiteral("Form10"));  // the documents folder, at both starts
    StartLauncher();
    EXPECT_EQ(QByteArray("c:\\velmos\r\n"), prefix_.bytes(QStringLiteral("c:\\path.vlm")));
    EXPECT_EQ(Normal, prefix_.attributes(QStringLiteral("c:\\path.vlm")));
    // Ends the first launcher before a second one starts on the same drive.
    TypeAndEnter(QStringLiteral("exit"));

    // The next start hides what the first one created.
    launcher::LauncherApplication again({prefix_.fs(), shell_, boxes_, modals_});
    // The end of the program is reported through this callback; an empty one lets the test go on.
    again.setEndProgram([] {});
    again.start(QStringLiteral("c:\\velmos"));
    EXPECT_EQ(Hidden, prefix_.attributes(QStringLiteral("c:\\path.vlm")));
    EXPECT_EQ(Hidden, prefix_.attributes(QStringLiteral("c:\\velmos\\top.txt")));
    EXPECT_EQ(Hidden, prefix_.attributes(QStringLiteral("c:\\velmos\\left.txt")));
}

TEST_F(LauncherWindowTest, ExitInAnyCaseSavesThePositionAndEnds) {
    // The last word also has blanks around it, so the command is compared without them and without
    // regard to case.
    for (const char* word : {"exit", "Exit", "EXIT", "  eXiT "}) {
        SCOPED_TRACE(word);
        testing_support::TestPrefix prefix;
        platform::shell::RecordingShell shell(prefix.fs());
        prefix.makeFolders(QStringLiteral("c:\\velmos"));
        // The first-start test, which has neither of these two files, must allow the welcome and
        // documents folder windows; no such allowance is made here.
        prefix.put(QStringLiteral("c:\\velmos\\first.vlm"), "x\r\n");
        prefix.put(QStringLiteral("c:\\velmos\\docs.vlm"), "c:\\my documents\r\n");
        bool ended = false;
        launcher::LauncherApplication app({prefix.fs(), shell, boxes_, modals_});
        app.setEndProgram([&] { ended = true; });
        app.start(QStringLiteral("c:\\velmos"));
        // The left comes first, then the top: 1500 has to end up in left.txt and 3000 in top.txt.
        // Two different values reveal a swap.
        platform::ui::MoveTwips(&app.window(), 1500, 3000);
        QTest::keyClicks(app.window().commandBox(), QString::fromLatin1(word));
        QTest::keyClick(app.window().commandBox(), Qt::Key_Return);
        EXPECT_TRUE(ended);
        EXPECT_EQ(QByteArray(" 3000 \r\n"), prefix.bytes(QStringLiteral("c:\\velmos\\top.txt")));
        EXPECT_EQ(QByteArray(" 1500 \r\n"), prefix.bytes(QStringLiteral("c:\\velmos\\left.txt")));
    }
}

TEST_F(LauncherWindowTest, ClosingTheWindowSavesThePosition) {
    PrepareInstallDir();
    StartLauncher();
    platform::ui::MoveTwips(&window(), 600, 900);
    window().close();
    EXPECT_TRUE(programEnded());
    EXPECT_EQ(QByteArray(" 900 \r\n"), prefix_.bytes(QStringLiteral("c:\\velmos\\top.txt")));
    EXPECT_EQ(QByteArray(" 600 \r\n"), prefix_.bytes(QStringLiteral("c:\\velmos\\left.txt")));
}

// On a full disk the close still ends the program, without a message, and the position
// files keep the previous position.
TEST_F(LauncherWindowTest, ClosingOnAFullDiskKeepsThePreviousPosition) {
    PrepareInstallDir();
    prefix_.put(QStringLiteral("c:\\velmos\\top.txt"), " 5295 \r\n", Hidden);
    prefix_.put(QStringLiteral("c:\\velmos\\left.txt"), " 2400 \r\n", Hidden);
    StartLauncher();
    // Taken after the start, so that files written by the start itself don't count as a
    // difference.
    const QStringList before = testing_support::FolderState(prefix_.fs(), QStringLiteral("c:\\velmos"));
    // Moves the bar away from the saved place; otherwise a close that did write would leave the
    // same numbers and go unnoticed.
    platform::ui::MoveTwips(&window(), 600, 900);
    {
        // The disk is full only within this block, so the folder is read back under normal
        // conditions.
        testing_support::FullDisk full;
        window().close();
    }
    EXPECT_TRUE(programEnded());
    EXPECT_EQ(testing_support::FolderState(prefix_.fs(), QStringLiteral("c:\\velmos")), before);
}

TEST_F(LauncherWindowTest, WallpaperSetting) {
    // Only the exact lower-case word grey turns the picture off. A missing file, blue, and a path
    // that can't be loaded all leave a picture on the bar.
    const struct { const char* value; bool picture; } cases[] = {
        {nullptr, true}, {"blue\r\n", true}, {"grey\r\n", false},
        {"Grey\r\n", true},                       // a picture path that does not load
        {"c:\\gone.bmp\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "missing");
        testing_support::TestPrefix prefix;
        platform::shell::RecordingShell shell(prefix.fs());
        prefix.makeFolders(QStringLiteral("c:\\velmos"));
        prefix.put(QStringLiteral("c:\\velmos\\first.vlm"), "x\r\n");
        prefix.put(QStringLiteral("c:\\velmos\\docs.vlm"), "c:\\my documents\r\n");
        if (c.value) prefix.put(QStringLiteral("c:\\velmos\\wallpaper.vlm"), c.value);
        launcher::LauncherApplication app({prefix.fs(), shell, boxes_, modals_});
        app.setEndProgram([] {});
        app.start(QStringLiteral("c:\\velmos"));
        EXPECT_EQ(c.picture, app.window().hasPicture());
    }
}

TEST_F(LauncherWindowTest, WallpaperPictureFileIsShown) {
    PrepareInstallDir();
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray bmp;
    // The buffer writes straight into bmp, which is declared first and so outlives it.
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "BMP");
    prefix_.put(QStringLiteral("c:\\pics\\red.bmp"), bmp);
    prefix_.put(QStringLiteral("c:\\velmos\\wallpaper.vlm"), "c:\\pics\\red.bmp\r\n");
    StartLauncher();
    auto* picture = window().findChild<QLabel*>(QStringLiteral("BackgroundPicture"));
    // The size tells the file's picture from the built-in one, and shows that it is not stretched
    // to the label's 257 by 49 pixels.
    EXPECT_EQ(QSize(8, 8), picture->pixmap().size());
}

TEST_F(LauncherWindowTest, ReadsFastStrellAndTheDocumentsFolder) {
    PrepareInstallDir();
    prefix_.put(QStringLiteral("c:\\velmos\\short.vlm"), "0\r\n");
    // The folder is cut at the comma: "c:\work, old" is read as c:\work.
    prefix_.put(QStringLiteral("c:\\velmos\\docs.vlm"), "c:\\work, old\r\n");
    StartLauncher();
    EXPECT_FALSE(state().FastStrellEnabled);
    EXPECT_EQ(QStringLiteral("c:\\work"), state().DocsFolder);
    EXPECT_EQ(QStringLiteral("c:\\velmos"), state().InstallDir);
}

}  // namespace
