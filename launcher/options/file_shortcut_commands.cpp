/*
 * Carries out the Options window's actions on a file shortcut, reading its stored files afresh
 * each time. Properties and Execute both need the shortcut to be readable and its target folder to
 * be enterable; when that fails, the user gets a message or, after a double-click, questions that
 * lead to choosing a new path. A shortcut with a password file is never deleted or started
 * directly here but handed to a password prompt. The current folder is shared state that several
 * steps change, so their order matters.
 */
#include "launcher/options/file_shortcut_commands.h"

#include "launcher/app/command_bar_link.h"
#include "launcher/app/options_link.h"
#include "launcher/app/services.h"
#include "launcher/app/shortcut_openers.h"
#include "launcher/options/options_roles.h"
#include "launcher/passwords/password_store.h"
#include "launcher/passwords/password_window_openers.h"
#include "launcher/settings/settings_files.h"
#include "launcher/stores/file_shortcut_store.h"
#include "platform/dosfs/dosfs.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_boxes.h"

#include <QWidget>

namespace launcher {

using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

namespace {

const QString ErrorSolvingTitle = QStringLiteral("Error Solving");

// Shows the box over the Options window. Callers with only an OK button ignore the answer.
Answer Ask(Services& services, OptionsAccess& options, const QString& text, const QString& title,
           Buttons buttons, Icon icon = Icon::None) {
    return services.messageBoxes().show(text, title, buttons, icon, options.widget());
}

// Reads the shortcut into the selection, enters its target folder and opens the properties
// window; false when the shortcut cannot be read or its folder entered (no window opened).
bool OpenProperties(const OptionsRoles& roles, OptionsAccess& options, const QString& name) {
    Services& services = roles.services;
    EnterInstallDir(services);
    OptionsSelection& selection = options.selection();
    // Set before the read, so the selection names this shortcut even when false is returned.
    selection.SelectedShortcut = name;
    const auto shortcut = ReadFileShortcut(InstallFolderOf(services), name);
    if (!shortcut)
        return false;
    selection.SelectedTargetFolder = shortcut->TargetFolder;
    selection.SelectedTargetFile = shortcut->TargetPath;
    // Entering the folder doubles as the test that it still exists. The install directory was
    // entered first, so a relative folder is taken from there.
    if (!services.fs().changeFolder(selection.SelectedTargetFolder))
        return false;
    roles.shortcuts.showFileShortcutPropertiesWindow();
    return true;
}

// Sorts the failure into three cases by the stored path: none, one that leads to a file, and one
// that leads nowhere. The first and last can end in the File Shortcut window with the name preset;
// the middle one only shows a message.
void SolveError(const OptionsRoles& roles, OptionsAccess& options, const QString& name) {
    Services& services = roles.services;
    EnterInstallDir(services);
    // A target file that cannot be read and one that holds nothing both give an empty path, and so
    // the same question.
    const QString storedPath =
        ReadOneValueFile(services.fs(), ShortcutTargetFile(InstallFolderOf(services), name)).value_or(QString());
    FileShortcutPresets presets;
    presets.opener = FileShortcutPresets::Opener::ErrorSolving;
    presets.name = name;
    if (storedPath.isEmpty()) {
        if (Ask(services, options,
                QStringLiteral("There is an error in this file shortcut: One of the essential Velmo Strell files "
                               "are missing. You will need to reselect the path of ") +
                    name + QStringLiteral(". Proceed?"),
                ErrorSolvingTitle, Buttons::YesNo) == Answer::Yes)
            roles.shortcuts.showFileShortcutWindow(presets);
        return;
    }
    // The target itself is there, so what failed lies elsewhere, for example a stored target
    // folder that cannot be entered. No new path is offered.
    if (services.fs().isFile(storedPath)) {
        Ask(services, options,
            QStringLiteral("There is an error in this file shortcut but Velmo Strell is unable to find the problem"),
            ErrorSolvingTitle, Buttons::Ok);
        return;
    }
    if (Ask(services, options,
            QStringLiteral("There is an error in this file shortcut: The path or filename doesn't exist. Do you "
                           "want to change the path of ") +
                name + QStringLiteral("?"),
            ErrorSolvingTitle, Buttons::YesNo) != Answer::Yes)
        return;
    // OpenProperties left the install directory current; the window is opened from the program
    // root instead.
    services.fs().changeFolder(services.state().ProgramRoot);
    Ask(services, options, QStringLiteral("The original path was: ") + storedPath, ErrorSolvingTitle, Buttons::Ok);
    roles.shortcuts.showFileShortcutWindow(presets);
}

}  // namespace

void ShowFileShortcutProperties(const OptionsRoles& roles, OptionsAccess& options, const QString& name) {
    if (!OpenProperties(roles, options, name))
        Ask(roles.services, options, QStringLiteral("There is an error in this command"), QStringLiteral("Error Found"),
            Buttons::Ok);
}

// SolveError reads the stored path itself, since OpenProperties tells only that it failed, not
// why.
void ShowFileShortcutPropertiesOrSolveError(const OptionsRoles& roles, OptionsAccess& options, const QString& name) {
    if (!OpenProperties(roles, options, name))
        SolveError(roles, options, name);
}

void DeleteFileShortcut(const OptionsRoles& roles, OptionsAccess& options) {
    Services& services = roles.services;
    const QString name = options.currentFileShortcut();
    if (name.isEmpty())
        return;
    // Checked before the plain question, so a protected shortcut cannot be removed by an OK alone.
    if (HasPasswordFile(InstallFolderOf(services), name)) {
        roles.passwords.showDeletePasswordPrompt();  // it confirms, removes and refreshes the list
        return;
    }
    if (Ask(services, options, QStringLiteral("Are you sure you want to delete: (") + name + QStringLiteral(")?"),
            QStringLiteral("Delete Command"), Buttons::OkCancel) != Answer::Ok)
        return;
    RemoveFileShortcut(InstallFolderOf(services), name);
    roles.lists.refreshFileShortcutList();
}

// Every way of not opening ends in the same message: an unreadable shortcut, a folder without an
// absolute path, a drive or folder that cannot be entered. SelectedShortcut is left as it is, so
// Execute can be repeated without a new click.
void ExecuteFileShortcut(const OptionsRoles& roles, OptionsAccess& options) {
    Services& services = roles.services;
    platform::dosfs::DosFs& fs = services.fs();
    const QString name = options.selection().SelectedShortcut;
    const bool isProtected = HasPasswordFile(InstallFolderOf(services), name);
    const auto shortcut = ReadFileShortcut(InstallFolderOf(services), name);
    bool opened = false;
    if (shortcut) {
        // The launch's folder takes the picker mode's place.
        services.state().LastPickerMode = PickerMode::None;
        LaunchTarget launch{shortcut->TargetPath.trimmed(), shortcut->TargetFolder, QString()};
        if (isProtected) {
            // The prompt gets the name along with the target, and the start is left to it.
            // Counting this as opened keeps the error message away.
            launch.PendingShortcut = name;
            roles.commandBar.showLaunchPasswordPrompt(launch);
            opened = true;
        } else {
            const QString folder = fs.absolute(launch.ResolvedFolder);
            // The order guards each step: at(0) needs a non-empty path, and the drive is switched
            // before its folder is entered. For "d:\work" the drive is 'd'.
            opened = !folder.isEmpty() && fs.setCurrentDrive(folder.at(0)) && fs.changeFolder(folder);
            if (opened)
                services.shell().shellExecute(options.widget(), launch.ResolvedTarget);
        }
    }
    if (!opened)
        Ask(services, options, QStringLiteral("There is an error in the path of this command"),
            QStringLiteral("Velmo Strell"), Buttons::Ok, Icon::Exclamation);
}

}  // namespace launcher
