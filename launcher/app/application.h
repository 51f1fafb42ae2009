#pragma once
// The application object: the platform services, the launcher state, and the windows that
// one part of the launcher opens on behalf of another. Windows talk through this state.

#include "launcher/app/file_shortcut_presets.h"
#include "launcher/app/launcher_background.h"
#include "launcher/app/launcher_state.h"
#include "launcher/app/options_access.h"
#include "platform/ui/message_boxes.h"
#include "launcher/passwords/lock_state.h"

class QWidget;

namespace platform::dosfs { class DosFs; }
namespace platform::shell { class Shell; }
namespace platform::ui { class Modals; }

namespace launcher {

class Application {
public:
    virtual ~Application() = default;

    virtual platform::dosfs::DosFs& fs() = 0;
    virtual platform::shell::Shell& shell() = 0;
    virtual platform::ui::MessageBoxes& messageBoxes() = 0;
    virtual platform::ui::Modals& modals() = 0;
    virtual LauncherState& state() = 0;

    // The launcher window: owner of shell opens from the command box.
    virtual QWidget* launcherWindow() = 0;
    // The window that a window or message opened now stands over, so that it opens above the
    // window the user is working in: the modal window on top, else the launcher window.
    virtual QWidget* dialogOwner() = 0;
    // The launcher window's background picture.
    virtual LauncherBackground& launcherBackground() = 0;

    // Windows opened modally; each call returns when the window has closed.
    virtual void showWelcomeWindow() = 0;
    virtual void showDocumentsFolderWindow() = 0;
    virtual void showHelpViewer() = 0;
    virtual void showAboutWindow() = 0;
    virtual void showNewFileShortcutWindow() = 0;
    // The File Shortcut window with an opener's presets.
    virtual void showFileShortcutWindow(const FileShortcutPresets& presets) = 0;
    virtual void showDisplayProperties() = 0;
    virtual void showNewFolderShortcutWindow() = 0;
    virtual void showNewWebShortcutWindow() = 0;
    // The folder and web shortcut windows in change mode, the name taken from the current item
    // of the Options window's folder or web list; true when a save closed the window.
    virtual bool showChangeFolderShortcutWindow() = 0;
    virtual bool showChangeWebShortcutWindow() = 0;
    virtual void showOptionsWindow() = 0;
    // The file picker, in the mode the caller has just set in the launcher state.
    virtual void showFilePicker(const QString& caption) = 0;

    // The Options window's state, creating the window hidden (running Load) on first use.
    virtual OptionsAccess& options() = 0;

    // The properties windows the Options window opens for its selection state: Form28 for a
    // folder or web shortcut, Form9 for a file shortcut.
    virtual void showShortcutPropertiesWindow() = 0;
    virtual void showFileShortcutPropertiesWindow() = 0;

    // Refreshes of the Options window, creating it hidden when it does not exist yet.
    virtual void reloadShortcutLists() = 0;
    virtual void refreshFileShortcutList() = 0;

    // The file shortcut the password prompts and the Password Protection window work on: the
    // one whose properties window is open, else the one selected in the Options window.
    virtual QString passwordShortcutName() = 0;
    // The open file shortcut properties window takes this lock state, keeping the password
    // only while Unlocked; nothing happens when that window is not open.
    virtual void setPropertiesLockState(LockState lock, const QString& unlockedPassword) = 0;
    // Closes the file shortcut properties window when it is open.
    virtual void closeFileShortcutProperties() = 0;
    // The password prompts for passwordShortcutName(): delete (Form6), unlock (Form3),
    // settings (Form2); and the Password Protection window (Form14) in a mode, its box preset.
    virtual void showDeletePasswordPrompt() = 0;
    virtual void showUnlockPasswordPrompt() = 0;
    virtual void showPasswordSettingsPrompt() = 0;
    virtual void showPasswordProtectionWindow(ProtectionMode mode, const QString& password) = 0;

    // What the Options window uses of the launcher window: the launch password prompt (Form15)
    // for PendingShortcut; the document search of the command box
    // (ResolvedTarget and ResolvedFolder when found); and the command box's text.
    virtual void showLaunchPasswordPrompt() = 0;
    virtual bool findDocument(const QString& name) = 0;
    virtual void setCommandText(const QString& text) = 0;

    // Ends the program at once (the caller has saved what must be saved).
    virtual void endProgram() = 0;
};

// Makes ProgramDrive the current drive and InstallDir its current folder, as every file
// operation does before it opens data files by bare name.
void EnterInstallDir(Application& app);

// A message box over the window the user is working in.
platform::ui::Answer ShowMessage(Application& app, const QString& text, const QString& title,
                                 platform::ui::Buttons buttons, platform::ui::Icon icon);

}  // namespace launcher
