#include "launcher/window/launcher_application.h"

#include "common/help/help_viewer_window.h"
#include "launcher/about/about_window.h"
#include "launcher/about/welcome_window.h"
#include "launcher/appearance/documents_folder_window.h"
#include "launcher/options/options_window.h"
#include "launcher/passwords/delete_password_prompt.h"
#include "launcher/passwords/password_protection_window.h"
#include "launcher/passwords/password_settings_prompt.h"
#include "launcher/passwords/unlock_password_prompt.h"
#include "launcher/pickers/file_picker_window.h"
#include "launcher/window/command_box.h"
#include "launcher/window/document_search.h"
#include "launcher/window/launch_password_prompt.h"
#include "launcher/window/launcher_window.h"
#include "launcher/window/startup.h"
#include "platform/ui/modals.h"

#include <QCoreApplication>

namespace launcher {

LauncherApplication::LauncherApplication(PlatformServices services)
    : services_(services), end_([] { QCoreApplication::exit(0); }) {}

LauncherApplication::~LauncherApplication() = default;

void LauncherApplication::Start(const QString& launcherFolder) {
    window_ = std::make_unique<LauncherWindow>(*this);
    RunStartUp(*this, *window_, launcherFolder);
}

QWidget* LauncherApplication::launcherWindow() { return window_.get(); }

// Windows opened from the Options window stand over it, so that it is active again when they
// close.
QWidget* LauncherApplication::dialogOwner() {
    if (options_ && options_->isVisible())
        return options_.get();
    return window_.get();
}

void LauncherApplication::showWelcomeWindow() {
    WelcomeWindow welcome(*this, window_.get());
    modals().run(welcome);
}

void LauncherApplication::showDocumentsFolderWindow() {
    DocumentsFolderWindow documents(*this, dialogOwner());
    modals().run(documents);
}

void LauncherApplication::showAboutWindow() {
    AboutWindow about(*this, dialogOwner());
    modals().run(about);
}

void LauncherApplication::showHelpViewer() {
    help::HelpViewerWindow viewer(state_.HelpPosition, help::LauncherViewerPosition,
                                  [this] { showAboutWindow(); }, dialogOwner());
    modals().run(viewer);
}

// Windows that arrive with later work open nothing yet.
void LauncherApplication::showNewFileShortcutWindow() {}
void LauncherApplication::showDisplayProperties() {}
void LauncherApplication::showNewFolderShortcutWindow() {}
void LauncherApplication::showNewWebShortcutWindow() {}
void LauncherApplication::showFileShortcutWindow(const FileShortcutPresets&) {}
void LauncherApplication::showShortcutPropertiesWindow() {}
void LauncherApplication::showFileShortcutPropertiesWindow() {}
bool LauncherApplication::showChangeFolderShortcutWindow() { return false; }
bool LauncherApplication::showChangeWebShortcutWindow() { return false; }

// Open: the window is created (running Load) when this is its first use, shown modally, and
// destroyed when it closes.
void LauncherApplication::showOptionsWindow() {
    EnterInstallDir(*this);
    OptionsWindow& options = optionsWindow();
    options.PrepareToShow();
    modals().run(options);
    options_.reset();
}

OptionsWindow& LauncherApplication::optionsWindow() {
    if (!options_) {
        // Held before it loads, so that a use during Load finds this window.
        options_ = std::make_unique<OptionsWindow>(*this, window_.get());
        options_->Load();
    }
    return *options_;
}

OptionsAccess& LauncherApplication::options() { return optionsWindow(); }
void LauncherApplication::reloadShortcutLists() { optionsWindow().ReloadShortcutLists(); }
void LauncherApplication::refreshFileShortcutList() { optionsWindow().RefreshFileShortcutList(); }

// The database mode delivers into the launcher state; the requesters with a field of their
// own call RunFilePicker and take its result.
void LauncherApplication::showFilePicker(const QString& caption) { RunFilePicker(*this, caption); }

// The file shortcut properties window, which owns the lock, arrives later; until then the
// prompts work on the Options window's current file shortcut.
QString LauncherApplication::passwordShortcutName() { return options().currentFileShortcut(); }
void LauncherApplication::setPropertiesLockState(LockState, const QString&) {}
void LauncherApplication::closeFileShortcutProperties() {}

void LauncherApplication::showDeletePasswordPrompt() {
    DeletePasswordPrompt prompt(*this, passwordShortcutName(), dialogOwner());
    modals().run(prompt);
}

void LauncherApplication::showUnlockPasswordPrompt() {
    UnlockPasswordPrompt prompt(*this, passwordShortcutName(), window_.get());
    modals().run(prompt);
}

void LauncherApplication::showPasswordSettingsPrompt() {
    PasswordSettingsPrompt prompt(*this, passwordShortcutName(), window_.get());
    modals().run(prompt);
}

void LauncherApplication::showPasswordProtectionWindow(ProtectionMode mode, const QString& password) {
    PasswordProtectionWindow protection(*this, passwordShortcutName(), window_.get());
    protection.setMode(mode);
    protection.setPassword(password);
    modals().run(protection);
}

void LauncherApplication::showLaunchPasswordPrompt() {
    LaunchPasswordPrompt prompt(*this, dialogOwner());
    modals().run(prompt);
}

bool LauncherApplication::findDocument(const QString& name) { return DocumentSearch(*this, name); }

void LauncherApplication::setCommandText(const QString& text) {
    if (window_)
        window_->commandBox()->setText(text);
}

void LauncherApplication::endProgram() {
    if (ended_)
        return;
    ended_ = true;
    if (window_)
        window_->hide();
    end_();
}

}  // namespace launcher
