#include "launcher/window/document_search.h"

#include "launcher/app/services.h"
#include "platform/dosfs/dosfs.h"
#include "platform/dosfs/folder_walk.h"
#include "platform/ui/keys.h"

namespace launcher {

using platform::dosfs::JoinPath;

namespace {

// The walk covers the whole tree and never stops early: a later match replaces an earlier
// one, and only folders without subfolders are examined. Window events run once before
// each folder below the documents folder.
class DocumentWalk {
public:
    DocumentWalk(Services& services, const QString& name) : state_(services.state()), name_(name) {}

    // The last document found, if any.
    std::optional<LaunchTarget> run(const platform::dosfs::FolderView& docs) {
        platform::dosfs::FolderWalk walk(docs);
        Visit(*walk.next());  // the documents folder itself comes first
        while (const auto folder = walk.next()) {
            platform::ui::DoEvents();
            Visit(*folder);
        }
        return found_;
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
        found_ = LaunchTarget{JoinPath(folder.path(), name_), folder.path(), QString()};
    }

    LauncherState& state_;
    std::optional<LaunchTarget> found_;
    const QString& name_;
};

}  // namespace

std::optional<LaunchTarget> DocumentSearch(Services& services, const QString& name) {
    LauncherState& state = services.state();
    state.FolderWalker = state.DocsFolder;
    if (state.DocsFolder.isEmpty())
        return std::nullopt;
    // The walker holds the folder as a full path, so the document is found where it lies
    // whatever the current folder is when it is opened.
    const platform::dosfs::FolderView docs = services.fs().viewFolder(state.DocsFolder);
    if (!docs.exists())
        return std::nullopt;
    state.FolderWalker = docs.path();

    const QString base = JoinPath(docs.path(), QString());
    std::optional<LaunchTarget> found;
    for (const QString& listed : services.fs().dirNames(base + name)) {
        if (listed.toLower() == name) {
            found = LaunchTarget{base + name, docs.path(), QString()};
            break;
        }
    }
    if (!found)
        found = DocumentWalk(services, name).run(docs);
    // The document's folder takes the picker mode's place.
    if (found)
        state.LastPickerMode = PickerMode::None;
    return found;
}

}  // namespace launcher
