/*
 * Works out what an entry names and opens it. Folder and web entries are tried as direct targets
 * first and then as shortcut names, while a whole entry is searched for among the documents before
 * the file shortcuts. Folders open in the file manager, other targets through the shell. Several
 * steps change the current drive or folder, so their order decides how a relative path is read.
 */
#include "launcher/window/target_resolution.h"

#include "launcher/app/services.h"
#include "launcher/flows/database_flows.h"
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

// The trailing blank separates the program from the folder appended to it.
const QString ExplorerCommand = QStringLiteral("c:\\windows\\explorer.exe ");
const QString Title = QStringLiteral("Velmo Strell");

// The first name a directory query gives for the path, folders included.
QString FirstQueryName(platform::dosfs::DosFs& fs, const QString& path) {
    platform::dosfs::DirQuery query;
    return query.first(fs, path, platform::dosfs::Directory);
}

}  // namespace

void TargetResolution::ShowFailure(const QString& text) {
    ShowMessage(services_, text, Title, Buttons::Ok, Icon::Exclamation);
}

void TargetResolution::StartFileManager(const QString& folder) {
    services_.shell().startProgram(ExplorerCommand + folder);
}

void TargetResolution::ResolveFolderTarget(const QString& text) {
    platform::dosfs::DosFs& fs = services_.fs();
    // Names of one or two characters, such as "." and "..", do not settle the matter here, so the
    // shortcuts are consulted first. The checks further down accept two characters: with no
    // shortcut "ab", a folder whose query gives "ab" fails this test but is opened at the end.
    if (FirstQueryName(fs, text).size() > 2) {
        StartFileManager(text);
        return;
    }
    const auto folderExists = [&fs](const QString& candidate) {
        return FirstQueryName(fs, candidate).size() > 1;
    };
    const LookUpResult found = LookUpShortcut(services_, ShortcutKind::Folder, text, folderExists);
    // The lookup could not be made, which is not the same as finding no shortcut, so no "does not
    // exist" message follows.
    if (!found.available)
        return;
    // The shortcut lookup leaves the install directory current, where a relative path is taken.
    EnterInstallDir(services_);
    // With no shortcut of that name the text itself is tried again, this time from the install
    // directory.
    const QString path = found.value.value_or(text);
    if (FirstQueryName(fs, path).size() > 1)
        StartFileManager(path);
    else
        ShowFailure(QStringLiteral("This folder does not exist"));
}

void TargetResolution::ResolveWebTarget(const QString& text) {
    // The prefixes are compared case-sensitively; text without either of them is taken as a
    // shortcut name.
    if (text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("ftp://"))) {
        services_.shell().shellExecute(services_.launcherWindow(), text);
        return;
    }
    const LookUpResult found = LookUpShortcut(services_, ShortcutKind::Web, text);
    if (!found.available)
        return;
    if (found.value)
        services_.shell().shellExecute(services_.launcherWindow(), *found.value);
    else
        ShowFailure(QStringLiteral("This web page does not exist"));
}

void TargetResolution::ResolveDocumentOrShortcut(const QString& entry) {
    const LauncherState& state = services_.state();
    platform::dosfs::DosFs& fs = services_.fs();
    if (!state.DocsFolder.isEmpty()) {
        // A document wins over a file shortcut of the same name. With no documents folder set, the
        // search is left out.
        if (const auto found = DocumentSearch(services_, entry)) {
            fs.setCurrentDrive(state.ProgramDrive);
            fs.changeFolder(found->ResolvedFolder);
            services_.shell().shellExecute(services_.launcherWindow(), found->ResolvedTarget.trimmed());
            return;
        }
    }
    // One message serves for an empty entry, an unknown shortcut and a folder that cannot be
    // entered, since all of them come back as false.
    if (!LaunchFileShortcut(entry))
        ShowFailure(QStringLiteral("This is not a Velmo Strell shortcut or there is an error in your path"));
}

bool TargetResolution::LaunchFileShortcut(const QString& entry) {
    LauncherState& state = services_.state();
    platform::dosfs::DosFs& fs = services_.fs();
    if (entry.isEmpty())
        return false;
    EnterInstallDir(services_);
    const bool isProtected = HasPasswordFile(InstallFolderOf(services_), entry);
    const auto shortcut = ReadFileShortcut(InstallFolderOf(services_), entry);
    if (!shortcut)
        return false;
    // The launch's folder takes the picker mode's place.
    state.LastPickerMode = PickerMode::None;
    LaunchTarget launch{shortcut->TargetPath.trimmed(), shortcut->TargetFolder, QString()};
    if (isProtected) {
        launch.PendingShortcut = entry;
        // The prompt takes over the launch. The result is true whatever the user does there, so
        // the caller shows no failure message.
        LaunchPasswordPrompt prompt(services_, launch, services_.launcherWindow());
        services_.modals().run(prompt);
        return true;
    }
    // Drive and folder are set before the target is opened, so that it starts from its own folder;
    // if the folder cannot be entered, nothing is launched.
    fs.setCurrentDrive(state.ProgramDrive);
    if (!fs.changeFolder(launch.ResolvedFolder))
        return false;
    services_.shell().shellExecute(services_.launcherWindow(), launch.ResolvedTarget);
    return true;
}

}  // namespace launcher
