#include "launcher/window/document_search.h"

#include "launcher/app/application.h"
#include "platform/dosfs/dosfs.h"
#include "platform/dosfs/folder_walk.h"
#include "platform/ui/keys.h"

namespace launcher {

using platform::dosfs::joinPath;

namespace {

// The walk covers the whole tree and never stops early: a later match replaces an earlier
// one, and only folders without subfolders are examined. Window events run once before
// each folder below the documents folder.
class DocumentWalk {
public:
    DocumentWalk(Application& app, const QString& name) : state_(app.state()), name_(name) {}

    void run(const platform::dosfs::FolderView& docs) {
        platform::dosfs::FolderWalk walk(docs);
        Visit(*walk.next());  // the documents folder itself comes first
        while (const auto folder = walk.next()) {
            platform::ui::DoEvents();
            Visit(*folder);
        }
    }

private:
    void Visit(const platform::dosfs::FolderView& folder) {
        state_.FolderWalker = folder.path();
        if (folder.subfolders().isEmpty())
            Examine(folder);
    }

    void Examine(const platform::dosfs::FolderView& folder) {
        const QString first = folder.firstMatch(name_);
        if (first.isEmpty() || first.toLower() != name_)  // an empty folder holds no document
            return;
        state_.FoundDocument = joinPath(folder.path(), name_);
        state_.ResolvedFolder = folder.path();
    }

    LauncherState& state_;
    const QString& name_;
};

}  // namespace

bool DocumentSearch(Application& app, const QString& name) {
    LauncherState& state = app.state();
    state.ResolvedTarget.clear();
    state.FolderWalker = state.DocsFolder;
    if (state.DocsFolder.isEmpty())
        return false;
    // The walker holds the folder as a full path, so the document is found where it lies
    // whatever the current folder is when it is opened.
    const platform::dosfs::FolderView docs = app.fs().viewFolder(state.DocsFolder);
    if (!docs.exists())
        return false;
    state.FolderWalker = docs.path();

    const QString base = joinPath(docs.path(), QString());
    for (const QString& found : app.fs().dirNames(base + name)) {
        if (found.toLower() == name) {
            state.ResolvedTarget = base + name;
            state.ResolvedFolder = docs.path();
            return true;
        }
    }

    state.FoundDocument.clear();
    DocumentWalk(app, name).run(docs);
    if (state.FoundDocument.isEmpty())
        return false;
    state.ResolvedTarget = state.FoundDocument;
    return true;
}

}  // namespace launcher
