#include "launcher/options/document_listing.h"

#include "platform/dosfs/dosfs.h"
#include "platform/ui/keys.h"

namespace launcher {

using platform::dosfs::FolderView;
using platform::dosfs::joinPath;

namespace {

// A folder as LastListedFolder holds it: with a backslash at the end.
QString WithBackslash(const QString& folder) { return joinPath(folder, QString()); }

class DocumentWalk {
public:
    explicit DocumentWalk(DocumentListing& listing) : listing_(listing) {}

    void ListFiles(const FolderView& folder, bool includeHidden) {
        for (const QString& name : folder.files(includeHidden)) {
            listing_.names.append(name);
            listing_.paths.append(joinPath(folder.path(), name));
        }
        listing_.lastListedFolder = WithBackslash(folder.path());
    }

    // Depth first, the subfolders from the last to the first; only folders without
    // subfolders have their files listed.
    void Visit(const FolderView& folder) {
        platform::ui::DoEvents();
        const QStringList subfolders = folder.subfolders();
        for (qsizetype i = subfolders.size() - 1; i >= 0; --i)
            Visit(folder.subfolder(subfolders.at(i)));
        if (subfolders.isEmpty() && WithBackslash(folder.path()) != listing_.lastListedFolder)
            ListFiles(folder, false);
    }

private:
    DocumentListing& listing_;
};

}  // namespace

DocumentListing ListDocuments(const platform::dosfs::DosFs& fs, const QString& docsFolder) {
    DocumentListing listing;
    const FolderView docs = fs.viewFolder(docsFolder);
    if (!docs.exists())
        return listing;
    DocumentWalk walk(listing);
    walk.ListFiles(docs, true);
    walk.Visit(docs);
    return listing;
}

}  // namespace launcher
