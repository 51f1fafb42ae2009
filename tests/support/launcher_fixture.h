#pragma once
// The whole launcher on the test platform: a fresh prefix, the recording shell, scripted
// message boxes and modal windows. Tests type into the real command box.

#include "launcher/window/launcher_application.h"
#include "platform/shell/shell.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/test_prefix.h"

#include <gtest/gtest.h>

#include <memory>

namespace launcher { class CommandBox; class LauncherWindow; }

namespace testing_support {

class LauncherFixture : public ::testing::Test {
protected:
    LauncherFixture();
    ~LauncherFixture() override;

    // Makes the application anew with these stand-ins for its roles, before StartLauncher.
    void StandIn(const launcher::RoleStandIns& standIns);

    // Writes the files a normal start finds (the welcome done, a documents folder), so that
    // start-up opens no window; tests remove or change them before StartLauncher.
    void PrepareInstallDir(const QString& installDir = QStringLiteral("c:\\velmos"));
    // Starts the launcher from the folder (its own folder; path.vlm decides the install dir).
    void StartLauncher(const QString& launcherFolder = QStringLiteral("c:\\velmos"));

    launcher::LauncherWindow& window();
    launcher::CommandBox& box();
    launcher::LauncherState& state() { return app_->state(); }

    // Types the text into the command box key by key, as a user would.
    void Type(const QString& text);
    void PressEnter();
    void TypeAndEnter(const QString& text) { Type(text); PressEnter(); }
    void PressKey(Qt::Key key);

    bool programEnded() const { return ended_; }

    // An entry that names nothing ends in this message.
    void ExpectNotAShortcut(int times = 1);

    TestPrefix prefix_;
    platform::shell::RecordingShell shell_{prefix_.fs()};
    ScriptedMessageBoxes boxes_;
    ScriptedModals modals_;
    std::unique_ptr<launcher::LauncherApplication> app_;
    bool ended_ = false;
};

}  // namespace testing_support
