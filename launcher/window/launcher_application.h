#pragma once
// The launcher's application object: owns the launcher state and the launcher window, uses
// the platform services it is given, and opens the windows one part asks of another.

#include "launcher/app/application.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace launcher {

class FileShortcutPropertiesWindow;
class LauncherWindow;
class OptionsWindow;

struct PlatformServices {
    platform::dosfs::DosFs& fs;
    platform::shell::Shell& shell;
    platform::ui::MessageBoxes& messageBoxes;
    platform::ui::Modals& modals;
};

class LauncherApplication : public Application {
public:
    explicit LauncherApplication(PlatformServices services);
    ~LauncherApplication() override;

    // Creates the launcher window and runs the start-up sequence.
    void Start(const QString& launcherFolder);
    LauncherWindow& window() { return *window_; }

    // What ending the program does; the default leaves the event loop.
    void setEndProgram(std::function<void()> end) { end_ = std::move(end); }
    bool ended() const { return ended_; }

    platform::dosfs::DosFs& fs() override { return services_.fs; }
    platform::shell::Shell& shell() override { return services_.shell; }
    platform::ui::MessageBoxes& messageBoxes() override { return services_.messageBoxes; }
    platform::ui::Modals& modals() override { return services_.modals; }
    LauncherState& state() override { return state_; }
    QWidget* launcherWindow() override;
    QWidget* dialogOwner() override;
    LauncherBackground& launcherBackground() override;

    void showWelcomeWindow() override;
    void showDocumentsFolderWindow() override;
    void showHelpViewer() override;
    void showAboutWindow() override;
    void showNewFileShortcutWindow() override;
    void showFileShortcutWindow(const FileShortcutPresets& presets) override;
    void showDisplayProperties() override;
    void showNewFolderShortcutWindow() override;
    void showNewWebShortcutWindow() override;
    bool showChangeFolderShortcutWindow() override;
    bool showChangeWebShortcutWindow() override;
    void showOptionsWindow() override;
    OptionsAccess& options() override;
    void showShortcutPropertiesWindow() override;
    void showFileShortcutPropertiesWindow() override;
    void showFilePicker(const QString& caption) override;
    void reloadShortcutLists() override;
    void refreshFileShortcutList() override;
    QString passwordShortcutName() override;
    void setPropertiesLockState(LockState lock, const QString& unlockedPassword) override;
    void closeFileShortcutProperties() override;
    void showDeletePasswordPrompt() override;
    void showUnlockPasswordPrompt() override;
    void showPasswordSettingsPrompt() override;
    void showPasswordProtectionWindow(ProtectionMode mode, const QString& password) override;
    void showLaunchPasswordPrompt() override;
    bool findDocument(const QString& name) override;
    void setCommandText(const QString& text) override;
    void endProgram() override;

private:
    // The Options window, from its first use until it closes.
    OptionsWindow& optionsWindow();

    PlatformServices services_;
    LauncherState state_;
    std::unique_ptr<LauncherWindow> window_;
    std::unique_ptr<OptionsWindow> options_;
    QPointer<FileShortcutPropertiesWindow> fileProperties_;  // while Form9 is open
    std::function<void()> end_;
    bool ended_ = false;
};

}  // namespace launcher
