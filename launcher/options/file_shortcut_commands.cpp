#include "launcher/options/file_shortcut_commands.h"

#include "launcher/app/application.h"
#include "launcher/passwords/password_store.h"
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

Answer Ask(Application& app, OptionsAccess& options, const QString& text, const QString& title,
           Buttons buttons, Icon icon = Icon::None) {
    return app.messageBoxes().show(text, title, buttons, icon, options.widget());
}

// Reads the shortcut into the selection, enters its target folder and opens the properties
// window; false when the shortcut cannot be read or its folder entered (no window opened).
bool OpenProperties(Application& app, OptionsAccess& options, const QString& name) {
    EnterInstallDir(app);
    OptionsSelection& selection = options.selection();
    selection.SelectedShortcut = name;
    const auto shortcut = ReadFileShortcut(app, name);
    if (!shortcut)
        return false;
    selection.SelectedTargetFolder = shortcut->TargetFolder;
    selection.SelectedTargetFile = shortcut->TargetPath;
    if (!app.fs().changeFolder(selection.SelectedTargetFolder))
        return false;
    app.showFileShortcutPropertiesWindow();
    return true;
}

void SolveError(Application& app, OptionsAccess& options, const QString& name) {
    EnterInstallDir(app);
    const QString storedPath =
        ReadOneValueFile(app.fs(), ShortcutTargetFile(app, name)).value_or(QString());
    FileShortcutPresets presets;
    presets.opener = FileShortcutPresets::Opener::ErrorSolving;
    presets.name = name;
    if (storedPath.isEmpty()) {
        if (Ask(app, options,
                QStringLiteral("There is an error in this file shortcut: One of the essential Velmo Strell files "
                               "are missing. You will need to reselect the path of ") +
                    name + QStringLiteral(". Proceed?"),
                ErrorSolvingTitle, Buttons::YesNo) == Answer::Yes)
            app.showFileShortcutWindow(presets);
        return;
    }
    if (app.fs().isFile(storedPath)) {
        Ask(app, options,
            QStringLiteral("There is an error in this file shortcut but Velmo Strell is unable to find the problem"),
            ErrorSolvingTitle, Buttons::Ok);
        return;
    }
    if (Ask(app, options,
            QStringLiteral("There is an error in this file shortcut: The path or filename doesn't exist. Do you "
                           "want to change the path of ") +
                name + QStringLiteral("?"),
            ErrorSolvingTitle, Buttons::YesNo) != Answer::Yes)
        return;
    app.fs().changeFolder(app.state().ProgramRoot);
    Ask(app, options, QStringLiteral("The original path was: ") + storedPath, ErrorSolvingTitle, Buttons::Ok);
    app.showFileShortcutWindow(presets);
}

}  // namespace

void ShowFileShortcutProperties(Application& app, OptionsAccess& options, const QString& name) {
    if (!OpenProperties(app, options, name))
        Ask(app, options, QStringLiteral("There is an error in this command"), QStringLiteral("Error Found"),
            Buttons::Ok);
}

void ShowFileShortcutPropertiesOrSolveError(Application& app, OptionsAccess& options, const QString& name) {
    if (!OpenProperties(app, options, name))
        SolveError(app, options, name);
}

void DeleteFileShortcut(Application& app, OptionsAccess& options) {
    const QString name = options.currentFileShortcut();
    if (name.isEmpty())
        return;
    if (HasPasswordFile(app, name)) {
        app.showDeletePasswordPrompt();  // it confirms, removes and refreshes the list
        return;
    }
    if (Ask(app, options, QStringLiteral("Are you sure you want to delete: (") + name + QStringLiteral(")?"),
            QStringLiteral("Delete Command"), Buttons::OkCancel) != Answer::Ok)
        return;
    RemoveFileShortcut(app, name);
    app.refreshFileShortcutList();
}

void ExecuteFileShortcut(Application& app, OptionsAccess& options) {
    LauncherState& state = app.state();
    platform::dosfs::DosFs& fs = app.fs();
    const QString name = options.selection().SelectedShortcut;
    const bool isProtected = HasPasswordFile(app, name);
    const auto shortcut = ReadFileShortcut(app, name);
    bool opened = false;
    if (shortcut) {
        state.ResolvedFolder = shortcut->TargetFolder;
        state.ResolvedTarget = shortcut->TargetPath.trimmed();
        if (isProtected) {
            state.PendingShortcut = name;
            app.showLaunchPasswordPrompt();
            opened = true;
        } else {
            const QString folder = fs.absolute(state.ResolvedFolder);
            opened = !folder.isEmpty() && fs.setCurrentDrive(folder.at(0)) && fs.changeFolder(folder);
            if (opened)
                app.shell().shellExecute(options.widget(), state.ResolvedTarget);
        }
    }
    if (!opened)
        Ask(app, options, QStringLiteral("There is an error in the path of this command"),
            QStringLiteral("Velmo Strell"), Buttons::Ok, Icon::Exclamation);
}

}  // namespace launcher
