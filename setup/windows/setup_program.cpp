/*
 * Runs the setup program from its start to its end: it finds the setup location, refuses a drive
 * that holds the host's root, reads the recorded install path and only then builds the window.
 * That order matters, because the window's constructor reads the state to choose between
 * installing and removing. Windows come back here for message boxes, the help viewer and the end
 * of the program.
 */
#include "setup/windows/setup_program.h"

#include "common/help/help_viewer_window.h"
#include "platform/ui/modals.h"
#include "setup/steps/setup_start.h"
#include "setup/windows/setup_messages.h"
#include "setup/windows/setup_window.h"

#include <QCoreApplication>

namespace setup {

using platform::ui::Buttons;
using platform::ui::Icon;

SetupProgram::SetupProgram(SetupServices services)
    : services_(std::move(services)), end_([] { QCoreApplication::exit(0); }) {}

// Defined here because the header only declares SetupWindow, and unique_ptr needs the complete
// type to delete it.
SetupProgram::~SetupProgram() = default;

void SetupProgram::start(const QString& setupFolder) {
    if (setupFolder.isEmpty()) {
        ask(SetupFolderUnknownMessage, SetupTitle, Buttons::Ok, Icon::Critical, nullptr);
        endProgram();
        return;
    }
    state_.Location = LocateSetup(setupFolder);
    if (const auto drive = HostRootDrive(fs(), state_.Location.SetupRoot)) {
        ask(SetupDriveRefusedMessage(*drive), SetupTitle, Buttons::Ok, Icon::Critical, nullptr);
        endProgram();
        return;
    }
    state_.RecordedInstallPath = ReadRecordedInstallPath(fs(), state_.Location);
    window_ = std::make_unique<SetupWindow>(*this);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

platform::ui::Answer SetupProgram::ask(const QString& text, const QString& title, Buttons buttons, Icon icon,
                                       QWidget* parent) {
    return services_.messageBoxes.show(text, title, buttons, icon, parent);
}

void SetupProgram::showHelpViewer(QWidget* parent) {
    // The viewer takes the shared help position, so callers set it before they call this.
    help::HelpViewerWindow viewer(state_.HelpPosition, help::SetupViewerPosition, {}, parent);
    modals().run(viewer);
}

void SetupProgram::endProgram() {
    if (ended_)
        return;
    // Set before the window is hidden and end_ runs, so a nested call returns at once and a close
    // event during the shutdown asks no question.
    ended_ = true;
    if (window_)
        window_->hide();
    end_();
}

}  // namespace setup
