/*
 * Checks how the launcher's bar is called back to the front and how a global hotkey is set up to
 * do so. SummonLauncher is first called directly, on a minimised bar, a bar under a modal window
 * and a hidden bar. ArmHotkey is then given a fake hotkey that keeps the combination and the
 * callback, so that a test can look at what was asked for and press the key itself. No key is
 * taken from the real desktop.
 */
#include "launcher/window/command_box.h"
#include "launcher/window/hotkey_arming.h"
#include "launcher/window/launcher_window.h"
#include "launcher/window/summon.h"
#include "platform/desktop/global_hotkey.h"
#include "tests/support/launcher_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

using platform::desktop::GrabOutcome;
using platform::desktop::KeyCombination;

class SummonTest : public testing_support::LauncherFixture {
protected:
    // Leaves the text in the box but the focus on the options button, so that focus found in the
    // box later must come from the summoning. The assertion ends only this helper when it fails;
    // the calling test runs on.
    void StartWithText(const QString& text) {
        PrepareInstallDir();
        StartLauncher();
        Type(text);
        window().findChild<QPushButton*>(QStringLiteral("OptionsButton"))->setFocus();
        ASSERT_FALSE(box().hasFocus());
    }
    void ExpectSummoned(const QString& selected) {
        // Showing, activating and focusing are partly done through queued events, so these are
        // delivered before anything is checked.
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
    // Minimised, not hidden: Qt still counts a minimised window as visible, which sets this case
    // apart from a bar that start-up has yet to show.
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
    // Asks for the bar to be active although the modal window is open, so that the summoning has
    // to deal with the window over it. The box then gets neither focus nor a selection.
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
    // Hiding puts the bar in the state it has before start-up shows it; summoning must then leave
    // it hidden.
    window().hide();
    launcher::SummonLauncher(window());
    EXPECT_FALSE(window().isVisible());
}

// Takes nothing from the desktop: records the grab and answers as told.
class FakeHotkey : public platform::desktop::GlobalHotkey {
public:
    explicit FakeHotkey(GrabOutcome outcome) : outcome_(outcome) {}
    // Answers with the outcome set at construction whatever the combination is, and keeps the
    // callback even when that outcome is a failure.
    GrabOutcome grab(const KeyCombination& combination, std::function<void()> onPress) override {
        grabbed.push_back(combination);
        press = std::move(onPress);
        return outcome_;
    }
    std::vector<KeyCombination> grabbed;
    std::function<void()> press;

private:
    GrabOutcome outcome_;
};

TEST_F(SummonTest, TheHotkeyFileSetsTheHotkeyAndWhatCannotBeTakenIsReported) {
    const QString greeting = QStringLiteral("Enter your shortcut or document to begin.");
    const KeyCombination ctrlAltSpace{platform::desktop::Control | platform::desktop::Alt, XKB_KEY_space};
    // An absent or blank file asks for no hotkey and leaves the greeting. Quotes around the
    // combination are dropped. Unavailable is passed over silently, while HeldElsewhere and
    // NoSuchKey replace the greeting. The word spacebar names no key, so it is reported without a
    // grab being tried.
    const struct {
        const char* file;  // nullptr: no hotkey.vlm
        GrabOutcome outcome;
        // Whether grab is expected to be called at all, not whether it succeeds.
        bool grabs;
        QString status;
    } cases[] = {
        {nullptr, GrabOutcome::Grabbed, false, greeting},
        {"\r\n", GrabOutcome::Grabbed, false, greeting},
        {"ctrl+alt+space\r\n", GrabOutcome::Grabbed, true, greeting},
        {"\"ctrl+alt+space\"\r\n", GrabOutcome::Grabbed, true, greeting},
        {"ctrl+alt+space\r\n", GrabOutcome::Unavailable, true, greeting},
        {"ctrl+alt+space\r\n", GrabOutcome::HeldElsewhere, true,
         QStringLiteral("The hotkey is in use by another program.")},
        {"ctrl+alt+space\r\n", GrabOutcome::NoSuchKey, true, QStringLiteral("The hotkey's key is not on this keyboard.")},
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
        // Moves the current folder away from c:\velmos, so that finding hotkey.vlm cannot depend
        // on it.
        prefix.fs().changeFolder(QStringLiteral("c:\\"));
        FakeHotkey hotkey(c.outcome);
        launcher::ArmHotkey(app, app.window(), hotkey);
        EXPECT_EQ(c.status, app.window().findChild<QLabel*>(QStringLiteral("StatusLine"))->text());
        // Must stop the test on a wrong count, because front on an empty vector is undefined.
        ASSERT_EQ(c.grabs ? 1u : 0u, hotkey.grabbed.size());
        if (c.grabs) {
            EXPECT_EQ(ctrlAltSpace, hotkey.grabbed.front());
        }
    }
}

TEST_F(SummonTest, PressingTheHotkeySummonsTheBar) {
    // The file has to be in place before ArmHotkey, which reads the combination from it.
    prefix_.put(QStringLiteral("c:\\velmos\\hotkey.vlm"), "ctrl+alt+space\r\n");
    StartWithText(QStringLiteral("report"));
    FakeHotkey hotkey(GrabOutcome::Grabbed);
    launcher::ArmHotkey(*app_, window(), hotkey);
    window().showMinimized();
    QApplication::processEvents();
    // Calling an empty std::function throws, so a callback that was never handed over is caught
    // here first.
    ASSERT_TRUE(hotkey.press);
    hotkey.press();
    ExpectSummoned(QStringLiteral("report"));
}

}  // namespace
