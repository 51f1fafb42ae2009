/*
 * Checks how the bar is called back to the front and how a global hotkey is set up to do it.
 * SummonLauncher() is tried directly on a minimized, a covered and a hidden bar. The hotkey tests
 * run HotkeyArming against a fake that records each grab, so no real key is taken: the text in
 * hotkey.vlm leads to a grab, the grab's outcome to the status line, and a press to the summons.
 * The fake is declared before the arming object that refers to it, so it is destroyed after it.
 */
#include "launcher/window/command_box.h"
#include "launcher/window/hotkey_arming.h"
#include "launcher/window/launcher_window.h"
#include "launcher/window/summon.h"
#include "platform/desktop/global_hotkey.h"
#include "tests/support/launcher_fixture.h"

#include <QApplication>
#include <QFile>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <utility>

#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

using platform::desktop::GrabOutcome;
using platform::desktop::KeyCombination;

class SummonTest : public testing_support::LauncherFixture {
protected:
    // Leaves the text in the box but the focus on the Options button, so that a focused box later
    // can only come from the summons. The ASSERT ends this helper alone, not the test that called
    // it.
    void StartWithText(const QString& text) {
        PrepareInstallDir();
        StartLauncher();
        Type(text);
        window().findChild<QPushButton*>(QStringLiteral("OptionsButton"))->setFocus();
        ASSERT_FALSE(box().hasFocus());
    }
    void ExpectSummoned(const QString& selected) {
        // Showing, activating and focusing take effect through queued events, which have to be
        // delivered before the checks.
        QApplication::processEvents();
        EXPECT_TRUE(window().isVisible());
        EXPECT_FALSE(window().isMinimized());
        EXPECT_EQ(&window(), QApplication::activeWindow());
        EXPECT_TRUE(box().hasFocus());
        EXPECT_EQ(selected, box().selectedText());
    }
};

TEST_F(SummonTest, BringsTheBarBackWithTheFocusInTheBoxAndItsTextSelected) {
    StartWithText(QStringLiteral("dir c:\\wi"));
    window().showMinimized();
    QApplication::processEvents();
    launcher::SummonLauncher(window());
    ExpectSummoned(QStringLiteral("dir c:\\wi"));
}

TEST_F(SummonTest, AWindowOpenOverTheBarComesToTheFrontInstead) {
    StartWithText(QStringLiteral("abc"));
    QDialog modal(&window());
    modal.setModal(true);
    modal.show();
    QApplication::processEvents();
    // Puts the bar in front of its own modal window, so that the summons has something to change.
    window().activateWindow();
    launcher::SummonLauncher(window());
    QApplication::processEvents();
    EXPECT_EQ(&modal, QApplication::activeWindow());
    EXPECT_FALSE(box().hasFocus());
    EXPECT_EQ(QString(), box().selectedText());
}

TEST_F(SummonTest, ABarNotYetShownByStartUpStaysForStartUpToShow) {
    PrepareInstallDir();
    StartLauncher();
    // A hidden bar stands for one that start-up has not shown yet; unlike a minimized one, it must
    // not be shown by the summons.
    window().hide();
    launcher::SummonLauncher(window());
    EXPECT_FALSE(window().isVisible());
}

// Takes nothing from the desktop: records the grabs and answers as told, at once or later.
class FakeHotkey : public platform::desktop::GlobalHotkey {
public:
    // With an outcome, grab() answers before it returns; with nullopt it keeps the handler in
    // unanswered and the test answers when it chooses.
    explicit FakeHotkey(std::optional<GrabOutcome> outcome) : outcome_(outcome) {}
    void grab(const KeyCombination& combination, PressHandler onPress, OutcomeHandler told) override {
        grabbed.push_back(combination);
        press = std::move(onPress);
        if (outcome_)
            told(*outcome_);
        else
            unanswered = std::move(told);
    }
    void release() override {
        ++releases;
        // Forgetting the handler lets a test see that no press can reach the launcher after a
        // release.
        press = nullptr;
    }
    std::vector<KeyCombination> grabbed;
    PressHandler press;
    OutcomeHandler unanswered;
    int releases = 0;

private:
    std::optional<GrabOutcome> outcome_;
};

QString StatusLine(launcher::LauncherApplication& app) {
    return app.window().findChild<QLabel*>(QStringLiteral("StatusLine"))->text();
}

const QString Greeting = QStringLiteral("Enter your shortcut or document to begin.");
const KeyCombination CtrlAltSpace{platform::desktop::Control | platform::desktop::Alt, XKB_KEY_space};

TEST_F(SummonTest, TheHotkeyFileSetsTheHotkeyAndWhatCannotBeTakenIsReported) {
    // No file or an empty line means no hotkey and no message, and quotes around the text are
    // dropped. Text that can't be read, such as spacebar for space, is reported without any grab.
    // Of the failed outcomes, Unavailable is the one that leaves the greeting in place.
    const struct {
        const char* file;  // nullptr: no hotkey.vlm
        GrabOutcome outcome;
        bool grabs;
        QString status;
    } cases[] = {
        {nullptr, GrabOutcome::Grabbed, false, Greeting},
        {"\r\n", GrabOutcome::Grabbed, false, Greeting},
        {"ctrl+alt+space\r\n", GrabOutcome::Grabbed, true, Greeting},
        {"\"ctrl+alt+space\"\r\n", GrabOutcome::Grabbed, true, Greeting},
        {"ctrl+alt+space\r\n", GrabOutcome::Unavailable, true, Greeting},
        {"ctrl+alt+space\r\n", GrabOutcome::HeldElsewhere, true,
         QStringLiteral("The hotkey is in use by another program.")},
        {"ctrl+alt+space\r\n", GrabOutcome::NoSuchKey, true, QStringLiteral("The hotkey's key is not on this keyboard.")},
        {"ctrl+alt+space\r\n", GrabOutcome::NotOffered, true,
         QStringLiteral("This desktop takes no hotkey from programs: bind velmo-strell --show in its settings.")},
        {"ctrl+alt+spacebar\r\n", GrabOutcome::Grabbed, false,
         QStringLiteral("The hotkey in hotkey.vlm is not understood.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        testing_support::TestPrefix prefix;
        platform::shell::RecordingShell shell(prefix.fs());
        prefix.put(QStringLiteral("c:\\velmos\\first.vlm"), "x\r\n");
        prefix.put(QStringLiteral("c:\\velmos\\docs.vlm"), "c:\\my documents\r\n");
        if (c.file)
            prefix.put(QStringLiteral("c:\\velmos\\hotkey.vlm"), c.file);
        launcher::LauncherApplication app({prefix.fs(), shell, boxes_, modals_});
        app.setEndProgram([] {});
        app.start(QStringLiteral("c:\\velmos"));
        prefix.fs().changeFolder(QStringLiteral("c:\\"));
        FakeHotkey hotkey(c.outcome);
        launcher::HotkeyArming arming(app, app.window(), hotkey);
        arming.arm();
        EXPECT_EQ(c.status, StatusLine(app));
        // An ASSERT, because front() below must not be called on an empty list.
        ASSERT_EQ(c.grabs ? 1u : 0u, hotkey.grabbed.size());
        if (c.grabs) {
            EXPECT_EQ(CtrlAltSpace, hotkey.grabbed.front());
        }
    }
}

TEST_F(SummonTest, PressingTheHotkeySummonsTheBar) {
    prefix_.put(QStringLiteral("c:\\velmos\\hotkey.vlm"), "ctrl+alt+space\r\n");
    StartWithText(QStringLiteral("report"));
    FakeHotkey hotkey(GrabOutcome::Grabbed);
    launcher::HotkeyArming arming(*app_, window(), hotkey);
    arming.arm();
    window().showMinimized();
    QApplication::processEvents();
    // The handler is there only if arming reached grab().
    ASSERT_TRUE(hotkey.press);
    hotkey.press({});
    ExpectSummoned(QStringLiteral("report"));
}

// The file written, changed, rewritten the same and removed while the launcher runs.
TEST_F(SummonTest, TheRunningLauncherTakesEachChangeOfTheHotkeyFile) {
    prefix_.put(QStringLiteral("c:\\velmos\\hotkey.vlm"), "ctrl+alt+space\r\n");
    StartWithText(QStringLiteral("report"));
    FakeHotkey hotkey(std::nullopt);
    launcher::HotkeyArming arming(*app_, window(), hotkey);
    arming.armAndWatch();
    ASSERT_EQ(1u, hotkey.grabbed.size());
    // Takes the first handler out before the second grab stores its own in the same place, so that
    // both can be answered, and in the wrong order.
    const auto firstAnswer = std::exchange(hotkey.unanswered, nullptr);

    prefix_.put(QStringLiteral("c:\\velmos\\hotkey.vlm"), "super+F12\r\n");
    // Runs the event loop until the change is noticed, for at most five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hotkey.grabbed.size() == 2; }, 5000));
    EXPECT_EQ((KeyCombination{platform::desktop::Super, XKB_KEY_F12}), hotkey.grabbed.back());
    firstAnswer(GrabOutcome::HeldElsewhere);  // late, for the key no longer asked for
    EXPECT_EQ(Greeting, StatusLine(*app_));
    hotkey.unanswered(GrabOutcome::NoSuchKey);
    EXPECT_EQ(QStringLiteral("The hotkey's key is not on this keyboard."), StatusLine(*app_));

    prefix_.put(QStringLiteral("c:\\velmos\\hotkey.vlm"), "super+F12\r\n");
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives the
    // watcher time to make a wrong third grab.
    QTest::qWait(400);
    EXPECT_EQ(2u, hotkey.grabbed.size());

    ASSERT_TRUE(QFile::remove(prefix_.fs().toHost(QStringLiteral("c:\\velmos\\hotkey.vlm"))));
    // One release in the whole run: the earlier change of key reached the fake as a second grab,
    // with no release in between.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hotkey.releases == 1; }, 5000));
    EXPECT_FALSE(hotkey.press);

    // The watch has to outlive the removal of the file, or its return would go unnoticed.
    prefix_.put(QStringLiteral("c:\\velmos\\hotkey.vlm"), "ctrl+alt+space\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return hotkey.grabbed.size() == 3; }, 5000));
    EXPECT_EQ(CtrlAltSpace, hotkey.grabbed.back());
}

}  // namespace
