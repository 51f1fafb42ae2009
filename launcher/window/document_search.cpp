#include "launcher/window/document_search.h"

#include "launcher/app/application.h"
#include "platform/dosfs/dosfs.h"
#include "platform/ui/keys.h"

namespace launcher {

using platform::dosfs::DosFs;
using platform::dosfs::joinPath;

namespace {

// The walk covers the whole tree and never stops early: a later match replaces an earlier
// one, and only folders without subfolders are examined.
class DocumentWalk {
public:
    DocumentWalk(Application& app, const QString& name) : app_(app), fs_(app.fs()), name_(name) {}

    void Visit(const QString& folder) {
        app_.state().FolderWalker = folder;
        const QStringList subfolders = fs_.subfolders(folder);
        for (qsizetype i = subfolders.size() - 1; i >= 0; --i) {
            platform::ui::DoEvents();
            Visit(joinPath(folder, subfolders.at(i)));
        }
        if (subfolders.isEmpty())
            Examine(folder);
    }

private:
    void Examine(const QString& folder) {
        const QString path = joinPath(folder, name_);
        platform::dosfs::DirQuery query;
        const QString first = query.first(fs_, path);
        if (first.isEmpty() || first.toLower() != name_)  // an empty folder holds no document
            return;
        app_.state().FoundDocument = path;
        app_.state().ResolvedFolder = folder;
    }

    Application& app_;
    DosFs& fs_;
    const QString& name_;
};

}  // namespace

bool DocumentSearch(Application& app, const QString& name) {
    LauncherState& state = app.state();
    DosFs& fs = app.fs();
    state.ResolvedTarget.clear();
    state.FolderWalker = state.DocsFolder;
    if (state.DocsFolder.isEmpty() || !fs.isFolder(state.DocsFolder))
        return false;

    const QString base = joinPath(state.DocsFolder, QString());
    for (const QString& found : fs.dirNames(base + name)) {
        if (found.toLower() == name) {
            state.ResolvedTarget = base + name;
            state.ResolvedFolder = state.DocsFolder;
            return true;
        }
    }

    state.FoundDocument.clear();
    DocumentWalk(app, name).Visit(state.DocsFolder);
    if (state.FoundDocument.isEmpty())
        return false;
    state.ResolvedTarget = state.FoundDocument;
    return true;
}

}  // namespace launcher
