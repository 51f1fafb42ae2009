#include "launcher/window/launcher_application.h"

#include "common/help/help_viewer_window.h"
#include "launcher/about/about_window.h"
#include "launcher/about/welcome_window.h"
#include "launcher/appearance/display_properties_window.h"
#include "launcher/appearance/documents_folder_window.h"
#include "launcher/passwords/delete_password_prompt.h"
#include "launcher/passwords/password_protection_window.h"
#include "launcher/passwords/password_settings_prompt.h"
#include "launcher/passwords/unlock_password_prompt.h"
#include "launcher/pickers/file_picker_window.h"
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
LauncherBackground& LauncherApplication::launcherBackground() { return *window_; }

void LauncherApplication::showWelcomeWindow() {
    WelcomeWindow welcome(*this, window_.get());
    modals().run(welcome);
}

void LauncherApplication::showDocumentsFolderWindow() {
    DocumentsFolderWindow documents(*this, window_.get());
    modals().run(documents);
}

void LauncherApplication::showAboutWindow() {
    AboutWindow about(*this, window_.get());
    modals().run(about);
}

void LauncherApplication::showHelpViewer() {
    help::HelpViewerWindow viewer(state_.HelpPosition, help::LauncherViewerPosition,
                                  [this] { showAboutWindow(); }, window_.get());
    modals().run(viewer);
}

// Windows that arrive with later work open nothing yet.
void LauncherApplication::showNewFileShortcutWindow() {}
void LauncherApplication::showDisplayProperties() {
    DisplayPropertiesWindow display(*this, window_.get());
    modals().run(display);
}
void LauncherApplication::showNewFolderShortcutWindow() {}
void LauncherApplication::showNewWebShortcutWindow() {}
void LauncherApplication::showOptionsWindow() {}
void LauncherApplication::showFileShortcutWindow(const FileShortcutPresets&) {}
void LauncherApplication::showShortcutPropertiesWindow() {}
void LauncherApplication::showFileShortcutPropertiesWindow() {}
bool LauncherApplication::showChangeFolderShortcutWindow() { return false; }
bool LauncherApplication::showChangeWebShortcutWindow() { return false; }

namespace {

// Stands in for the Options window until it arrives: its fields, no window.
class PlaceholderOptions : public OptionsAccess {
public:
    OptionsSelection& selection() override { return selection_; }
    QString currentFileShortcut() override { return QString(); }
    QString currentFolderShortcut() override { return QString(); }
    QString currentWebShortcut() override { return QString(); }
    QWidget* widget() override { return nullptr; }

private:
    OptionsSelection selection_;
};

}  // namespace

OptionsAccess& LauncherApplication::options() {
    if (!options_)
        options_ = std::make_unique<PlaceholderOptions>();
    return *options_;
}
void LauncherApplication::reloadShortcutLists() {}
void LauncherApplication::refreshFileShortcutList() {}

// The database mode delivers into the launcher state; the requesters with a field of their
// own call RunFilePicker and take its result.
void LauncherApplication::showFilePicker(const QString& caption) { RunFilePicker(*this, caption); }

// The properties and Options windows, which own the name and the lock, arrive later.
QString LauncherApplication::passwordShortcutName() { return QString(); }
void LauncherApplication::setPropertiesLockState(LockState, const QString&) {}
void LauncherApplication::closeFileShortcutProperties() {}

void LauncherApplication::showDeletePasswordPrompt() {
    DeletePasswordPrompt prompt(*this, passwordShortcutName(), window_.get());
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

void LauncherApplication::endProgram() {
    if (ended_)
        return;
    ended_ = true;
    if (window_)
        window_->hide();
    end_();
}

}  // namespace launcher
