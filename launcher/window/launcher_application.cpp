#include "launcher/window/launcher_application.h"

#include "common/help/help_viewer_window.h"
#include "launcher/about/about_window.h"
#include "launcher/about/welcome_window.h"
#include "launcher/appearance/display_properties_window.h"
#include "launcher/appearance/documents_folder_window.h"
#include "launcher/options/options_window.h"
#include "launcher/passwords/delete_password_prompt.h"
#include "launcher/passwords/password_protection_window.h"
#include "launcher/passwords/password_settings_prompt.h"
#include "launcher/passwords/unlock_password_prompt.h"
#include "launcher/shortcut_windows/file_shortcut_properties_window.h"
#include "launcher/shortcut_windows/file_shortcut_window.h"
#include "launcher/shortcut_windows/folder_shortcut_window.h"
#include "launcher/shortcut_windows/shortcut_properties_window.h"
#include "launcher/shortcut_windows/web_shortcut_window.h"
#include "launcher/window/command_box.h"
#include "launcher/window/document_search.h"
#include "launcher/window/launch_password_prompt.h"
#include "launcher/window/launcher_window.h"
#include "launcher/window/startup.h"
#include "platform/ui/modals.h"

#include <QApplication>
#include <QCoreApplication>

namespace launcher {

LauncherApplication::LauncherApplication(PlatformServices services, RoleStandIns standIns)
    : services_(services), standIns_(standIns), end_([] { QCoreApplication::exit(0); }) {}

LauncherApplication::~LauncherApplication() = default;

void LauncherApplication::start(const QString& launcherFolder, const platform::desktop::ActivationTokens& startTokens) {
    window_ = std::make_unique<LauncherWindow>(commandBarRoles());
    RunStartUp(commandBarRoles(), *window_, launcherFolder, startTokens);
}

OptionsRoles LauncherApplication::optionsRoles() {
    return {*this, help(), *this, shortcuts(), *this, *this, lists()};
}

CommandBarRoles LauncherApplication::commandBarRoles() { return {*this, help(), *this, shortcuts(), *this}; }

QWidget* LauncherApplication::launcherWindow() { return window_.get(); }
LauncherBackground& LauncherApplication::launcherBackground() { return *window_; }

// A window opened from another stands over it, so that the other is active again when it
// closes: the modal window on screen, else the Options window while it is shown (the test
// platform shows windows without modality), else the launcher window.
QWidget* LauncherApplication::dialogOwner() {
    if (QWidget* shown = QApplication::activeModalWidget())
        return shown;
    if (options_ && options_->isVisible())
        return options_.get();
    return window_.get();
}

void LauncherApplication::showWelcomeWindow() {
    WelcomeWindow welcome(*this, window_.get());
    modals().run(welcome);
}

void LauncherApplication::showDocumentsFolderWindow() {
    DocumentsFolderWindow documents(*this, help(), dialogOwner());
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

void LauncherApplication::showNewFileShortcutWindow() { shortcuts().showFileShortcutWindow(FileShortcutPresets{}); }
// Over the launcher window from the command box, over the Options window from its menus.
void LauncherApplication::showDisplayProperties() {
    DisplayPropertiesWindow display(*this, launcherBackground(), dialogOwner());
    modals().run(display);
}
void LauncherApplication::showNewFolderShortcutWindow() {
    FolderShortcutWindow folder(*this, help(), lists(), std::nullopt, dialogOwner());
    modals().run(folder);
}
void LauncherApplication::showNewWebShortcutWindow() {
    WebShortcutWindow web(*this, help(), lists(), std::nullopt, dialogOwner());
    modals().run(web);
}
// Modal over the window that opened it: the launcher window, the Options window or a
// properties window.
void LauncherApplication::showFileShortcutWindow(const FileShortcutPresets& presets) {
    FileShortcutWindow fileShortcut(*this, help(), lists(), presets, dialogOwner());
    modals().run(fileShortcut);
}
// Change mode takes the name from the Options window's list; a save closes the window as
// accepted, and the properties window that asked then closes too.
bool LauncherApplication::showChangeFolderShortcutWindow() {
    FolderShortcutWindow folder(*this, help(), lists(), lists().options().currentFolderShortcut(), dialogOwner());
    return modals().run(folder) == QDialog::Accepted;
}
bool LauncherApplication::showChangeWebShortcutWindow() {
    WebShortcutWindow web(*this, help(), lists(), lists().options().currentWebShortcut(), dialogOwner());
    return modals().run(web) == QDialog::Accepted;
}

// Open: the window is created (running Load) when this is its first use, shown modally, and
// destroyed when it closes.
void LauncherApplication::showOptionsWindow() {
    EnterInstallDir(*this);
    OptionsWindow& options = optionsWindow();
    options.prepareToShow();
    modals().run(options);
    options_.reset();
}

OptionsWindow& LauncherApplication::optionsWindow() {
    if (!options_) {
        // Held before it loads, so that a use during Load finds this window.
        options_ = std::make_unique<OptionsWindow>(optionsRoles(), window_.get());
        options_->Load();
    }
    return *options_;
}

// The Options window opens both properties windows, after filling its selection state.
void LauncherApplication::showShortcutPropertiesWindow() {
    ShortcutPropertiesWindow properties(*this, help(), lists(), changes(), dialogOwner());
    modals().run(properties);
}

void LauncherApplication::showFileShortcutPropertiesWindow() {
    FileShortcutPropertiesWindow properties(*this, help(), lists(), changes(), *this, dialogOwner());
    fileProperties_ = &properties;
    modals().run(properties);
    fileProperties_ = nullptr;
}

OptionsAccess& LauncherApplication::options() { return optionsWindow(); }
void LauncherApplication::reloadShortcutLists() { optionsWindow().ReloadShortcutLists(); }
void LauncherApplication::refreshFileShortcutList() { optionsWindow().refreshFileShortcutList(); }

QString LauncherApplication::passwordShortcutName() {
    return fileProperties_ ? fileProperties_->shortcutName() : lists().options().currentFileShortcut();
}

void LauncherApplication::setPropertiesLockState(LockState lock, const QString& unlockedPassword) {
    if (fileProperties_)
        fileProperties_->setLockState(lock, unlockedPassword);
}

void LauncherApplication::closeFileShortcutProperties() {
    if (fileProperties_)
        fileProperties_->reject();
}

void LauncherApplication::showDeletePasswordPrompt() {
    DeletePasswordPrompt prompt(*this, properties(), lists(), properties().passwordShortcutName(), dialogOwner());
    modals().run(prompt);
}

void LauncherApplication::showUnlockPasswordPrompt() {
    UnlockPasswordPrompt prompt(*this, properties(), properties().passwordShortcutName(), dialogOwner());
    modals().run(prompt);
}

void LauncherApplication::showPasswordSettingsPrompt() {
    PasswordSettingsPrompt prompt(*this, *this, properties().passwordShortcutName(), dialogOwner());
    modals().run(prompt);
}

void LauncherApplication::showPasswordProtectionWindow(ProtectionMode mode, const QString& password) {
    PasswordProtectionWindow protection(*this, help(), properties(), properties().passwordShortcutName(), dialogOwner());
    protection.setMode(mode);
    protection.setPassword(password);
    modals().run(protection);
}

void LauncherApplication::showLaunchPasswordPrompt(const LaunchTarget& launch) {
    LaunchPasswordPrompt prompt(*this, launch, dialogOwner());
    modals().run(prompt);
}

std::optional<LaunchTarget> LauncherApplication::findDocument(const QString& name) { return DocumentSearch(*this, name); }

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
