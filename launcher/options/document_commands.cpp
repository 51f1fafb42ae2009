/*
 * Hands a listed document on to other parts of the launcher. Adding one opens the File Shortcut
 * window with presets, while opening one goes through the command bar's own document search. That
 * search reads the command text, so the text is set before it and emptied after it.
 */
#include "launcher/options/document_commands.h"

#include "launcher/app/command_bar_link.h"
#include "launcher/app/services.h"
#include "launcher/app/shortcut_openers.h"
#include "launcher/options/options_roles.h"
#include "platform/dosfs/dosfs.h"
#include "platform/shell/shell.h"

#include <QWidget>

namespace launcher {

void AddDocumentToFileShortcuts(const OptionsRoles& roles, const QString& documentPath) {
    FileShortcutPresets presets;
    presets.opener = FileShortcutPresets::Opener::AddDocument;
    presets.path = documentPath;
    roles.shortcuts.showFileShortcutWindow(presets);
}

void OpenDocument(const OptionsRoles& roles, OptionsAccess& options, const QString& entry) {
    Services& services = roles.services;
    const LauncherState& state = services.state();
    const QString name = entry.toLower();
    // The search reads the name where a typed entry stands; whatever was typed there is gone.
    roles.commandBar.setCommandText(name);
    if (!state.DocsFolder.isEmpty()) {
        if (const auto found = roles.commandBar.findDocument(name)) {
            EnterInstallDir(services);
            platform::dosfs::DosFs& fs = services.fs();
            // Drive and folder are set before the start, so the document opens with its own folder
            // as the current one.
            fs.setCurrentDrive(state.ProgramDrive);
            fs.changeFolder(found->ResolvedFolder);
            services.shell().shellExecute(options.widget(), found->ResolvedTarget.trimmed());
        }
    }
    // Reached also when no documents folder is set or nothing was found.
    roles.commandBar.setCommandText(QString());
}

}  // namespace launcher
