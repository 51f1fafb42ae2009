#include "launcher/options/document_commands.h"

#include "launcher/app/application.h"
#include "platform/dosfs/dosfs.h"
#include "platform/shell/shell.h"

#include <QWidget>

namespace launcher {

void AddDocumentToFileShortcuts(Application& app, const QString& documentPath) {
    FileShortcutPresets presets;
    presets.opener = FileShortcutPresets::Opener::AddDocument;
    presets.path = documentPath;
    app.showFileShortcutWindow(presets);
}

void OpenDocument(Application& app, OptionsAccess& options, const QString& entry) {
    LauncherState& state = app.state();
    const QString name = entry.toLower();
    // The search reads the name where a typed entry stands; whatever was typed there is gone.
    app.setCommandText(name);
    if (!state.DocsFolder.isEmpty() && app.findDocument(name)) {
        EnterInstallDir(app);
        state.ResolvedTarget = state.ResolvedTarget.trimmed();
        platform::dosfs::DosFs& fs = app.fs();
        fs.setCurrentDrive(state.ProgramDrive);
        fs.changeFolder(state.ResolvedFolder);
        app.shell().shellExecute(options.widget(), state.ResolvedTarget);
    }
    app.setCommandText(QString());
    state.ResolvedTarget.clear();
    state.FoundDocument.clear();
}

}  // namespace launcher
