#include "launcher/window/target_resolution.h"

#include "launcher/app/application.h"
#include "launcher/passwords/password_store.h"
#include "launcher/stores/file_shortcut_store.h"
#include "launcher/stores/shortcut_database.h"
#include "launcher/window/document_search.h"
#include "launcher/window/launch_password_prompt.h"
#include "platform/dosfs/dosfs.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/modals.h"

namespace launcher {

using platform::ui::Buttons;
using platform::ui::Icon;

namespace {

const QString ExplorerCommand = QStringLiteral("c:\\windows\\explorer.exe ");
const QString Title = QStringLiteral("Velmo Strell");

// The first name a directory query gives for the path, folders included.
QString FirstQueryName(platform::dosfs::DosFs& fs, const QString& path) {
    platform::dosfs::DirQuery query;
    return query.first(fs, path, platform::dosfs::Directory);
}

}  // namespace

void TargetResolution::ShowFailure(const QString& text) {
    ShowMessage(app_, text, Title, Buttons::Ok, Icon::Exclamation);
}

void TargetResolution::StartFileManager(const QString& folder) {
    app_.shell().startProgram(ExplorerCommand + folder);
}

void TargetResolution::resolveFolderTarget(const QString& text) {
    platform::dosfs::DosFs& fs = app_.fs();
    if (FirstQueryName(fs, text).size() > 2) {
        StartFileManager(text);
        return;
    }
    const auto folderExists = [&fs](const QString& candidate) {
        return FirstQueryName(fs, candidate).size() > 1;
    };
    const LookUpResult found = LookUpShortcut(app_, ShortcutKind::Folder, text, folderExists);
    if (!found.available)
        return;
    // The shortcut lookup leaves the install directory current, where a relative path is taken.
    EnterInstallDir(app_);
    const QString path = found.value.value_or(text);
    if (FirstQueryName(fs, path).size() > 1)
        StartFileManager(path);
    else
        ShowFailure(QStringLiteral("This folder does not exist"));
}

void TargetResolution::resolveWebTarget(const QString& text) {
    if (text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("ftp://"))) {
        app_.shell().shellExecute(app_.launcherWindow(), text);
        return;
    }
    const LookUpResult found = LookUpShortcut(app_, ShortcutKind::Web, text);
    if (!found.available)
        return;
    if (found.value)
        app_.shell().shellExecute(app_.launcherWindow(), *found.value);
    else
        ShowFailure(QStringLiteral("This web page does not exist"));
}

void TargetResolution::resolveDocumentOrShortcut(const QString& entry) {
    LauncherState& state = app_.state();
    platform::dosfs::DosFs& fs = app_.fs();
    if (!state.DocsFolder.isEmpty() && DocumentSearch(app_, entry)) {
        state.ResolvedTarget = state.ResolvedTarget.trimmed();
        fs.setCurrentDrive(state.ProgramDrive);
        fs.changeFolder(state.ResolvedFolder);
        app_.shell().shellExecute(app_.launcherWindow(), state.ResolvedTarget);
        return;
    }
    if (!LaunchFileShortcut(entry))
        ShowFailure(QStringLiteral("This is not a Velmo Strell shortcut or there is an error in your path"));
}

bool TargetResolution::LaunchFileShortcut(const QString& entry) {
    LauncherState& state = app_.state();
    platform::dosfs::DosFs& fs = app_.fs();
    if (entry.isEmpty())
        return false;
    EnterInstallDir(app_);
    const bool isProtected = HasPasswordFile(app_, entry);
    const auto shortcut = ReadFileShortcut(app_, entry);
    if (!shortcut)
        return false;
    state.ResolvedFolder = shortcut->TargetFolder;
    state.ResolvedTarget = shortcut->TargetPath.trimmed();
    if (isProtected) {
        state.PendingShortcut = entry;
        LaunchPasswordPrompt prompt(app_, app_.launcherWindow());
        app_.modals().run(prompt);
        return true;
    }
    fs.setCurrentDrive(state.ProgramDrive);
    if (!fs.changeFolder(state.ResolvedFolder))
        return false;
    app_.shell().shellExecute(app_.launcherWindow(), state.ResolvedTarget);
    return true;
}

}  // namespace launcher
