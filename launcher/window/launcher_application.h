#pragma once
// The launcher's application object: owns the launcher state and the launcher window, uses
// the platform services it is given, and opens the windows one part asks of another. Each
// window sees it only through the roles it uses.

#include "launcher/app/command_bar_link.h"
#include "launcher/app/help_opener.h"
#include "launcher/app/info_window_openers.h"
#include "launcher/app/options_link.h"
#include "launcher/app/services.h"
#include "launcher/app/shortcut_openers.h"
#include "launcher/options/options_roles.h"
#include "launcher/passwords/password_window_openers.h"
#include "launcher/passwords/properties_link.h"
#include "launcher/shortcut_windows/change_window_openers.h"
#include "launcher/window/command_bar_openers.h"
#include "launcher/window/command_bar_roles.h"
#include "platform/desktop/activation_tokens.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace launcher {

class FileShortcutPropertiesWindow;
class LauncherBackground;
class LauncherWindow;
class OptionsWindow;

struct PlatformServices {
    platform::dosfs::DosFs& fs;
    platform::shell::Shell& shell;
    platform::ui::MessageBoxes& messageBoxes;
    platform::ui::Modals& modals;
};

// Roles that a test stands in for; the application plays every role left empty itself.
struct RoleStandIns {
    HelpOpener* help = nullptr;
    ShortcutOpeners* shortcuts = nullptr;
    OptionsLink* lists = nullptr;
    ChangeWindowOpeners* changes = nullptr;
    PropertiesLink* properties = nullptr;
};

class LauncherApplication : public Services,
                            public HelpOpener,
                            public InfoWindowOpeners,
                            public ShortcutOpeners,
                            public OptionsLink,
                            public CommandBarLink,
                            public ChangeWindowOpeners,
                            public PasswordWindowOpeners,
                            public PropertiesLink,
                            public CommandBarOpeners {
public:
    explicit LauncherApplication(PlatformServices services, RoleStandIns standIns = {});
    ~LauncherApplication() override;

    // Creates the launcher window and runs the start-up sequence; the bar goes in front with
    // the desktop's tokens for this start, when it gave some.
    void start(const QString& launcherFolder, const platform::desktop::ActivationTokens& startTokens = {});
    LauncherWindow& window() { return *window_; }

    // What ending the program does; the default leaves the event loop.
    void setEndProgram(std::function<void()> end) { end_ = std::move(end); }
    bool ended() const { return ended_; }

    // Services
    platform::dosfs::DosFs& fs() override { return services_.fs; }
    platform::shell::Shell& shell() override { return services_.shell; }
    platform::ui::MessageBoxes& messageBoxes() override { return services_.messageBoxes; }
    platform::ui::Modals& modals() override { return services_.modals; }
    LauncherState& state() override { return state_; }
    QWidget* launcherWindow() override;
    QWidget* dialogOwner() override;

    // HelpOpener, InfoWindowOpeners
    void showHelpViewer() override;
    void showAboutWindow() override;
    void showDocumentsFolderWindow() override;

    // ShortcutOpeners, ChangeWindowOpeners
    void showNewFileShortcutWindow() override;
    void showFileShortcutWindow(const FileShortcutPresets& presets) override;
    void showNewFolderShortcutWindow() override;
    void showNewWebShortcutWindow() override;
    void showDisplayProperties() override;
    void showShortcutPropertiesWindow() override;
    void showFileShortcutPropertiesWindow() override;
    bool showChangeFolderShortcutWindow() override;
    bool showChangeWebShortcutWindow() override;

    // OptionsLink
    OptionsAccess& options() override;
    void reloadShortcutLists() override;
    void refreshFileShortcutList() override;

    // CommandBarLink
    void showLaunchPasswordPrompt(const LaunchTarget& launch) override;
    std::optional<LaunchTarget> findDocument(const QString& name) override;
    void setCommandText(const QString& text) override;

    // PasswordWindowOpeners, PropertiesLink
    void showDeletePasswordPrompt() override;
    void showUnlockPasswordPrompt() override;
    void showPasswordSettingsPrompt() override;
    void showPasswordProtectionWindow(ProtectionMode mode, const QString& password) override;
    QString passwordShortcutName() override;
    void setPropertiesLockState(LockState lock, const QString& unlockedPassword) override;
    void closeFileShortcutProperties() override;

    // CommandBarOpeners
    void showWelcomeWindow() override;
    void showOptionsWindow() override;
    void endProgram() override;

    // The roles as the windows get them: a test's stand-in where it gave one.
    HelpOpener& help() { return standIns_.help ? *standIns_.help : *this; }
    ShortcutOpeners& shortcuts() { return standIns_.shortcuts ? *standIns_.shortcuts : *this; }
    OptionsLink& lists() { return standIns_.lists ? *standIns_.lists : *this; }
    ChangeWindowOpeners& changes() { return standIns_.changes ? *standIns_.changes : *this; }
    PropertiesLink& properties() { return standIns_.properties ? *standIns_.properties : *this; }
    OptionsRoles optionsRoles();
    CommandBarRoles commandBarRoles();

private:
    // The Options window, from its first use until it closes.
    OptionsWindow& optionsWindow();
    LauncherBackground& launcherBackground();

    PlatformServices services_;
    RoleStandIns standIns_;
    LauncherState state_;
    std::unique_ptr<LauncherWindow> window_;
    std::unique_ptr<OptionsWindow> options_;
    QPointer<FileShortcutPropertiesWindow> fileProperties_;  // while Form9 is open
    std::function<void()> end_;
    bool ended_ = false;
};

}  // namespace launcher
