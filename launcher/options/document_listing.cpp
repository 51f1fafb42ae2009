#include "launcher/options/document_listing.h"

#include "platform/dosfs/dosfs.h"
#include "platform/dosfs/folder_walk.h"
#include "platform/ui/keys.h"

namespace launcher {

using platform::dosfs::FolderView;
using platform::dosfs::FolderWalk;
using platform::dosfs::JoinPath;

namespace {

// A folder as LastListedFolder holds it: with a backslash at the end.
QString WithBackslash(const QString& folder) { return JoinPath(folder, QString()); }

void Append(DocumentListing& listing, const FolderView& folder, const QStringList& names) {
    for (const QString& name : names) {
        listing.names.append(name);
        listing.paths.append(JoinPath(folder.path(), name));
    }
}

// The files of a folder without subfolders, unless it is the folder listed last.
void ListLeaf(DocumentListing& listing, const FolderView& folder) {
    if (!folder.subfolders().isEmpty() || WithBackslash(folder.path()) == listing.lastListedFolder)
        return;
    Append(listing, folder, folder.files(false));
    listing.lastListedFolder = WithBackslash(folder.path());
}

}  // namespace

DocumentListing ListDocuments(const platform::dosfs::DosFs& fs, const QString& docsFolder) {
    DocumentListing listing;
    const FolderView docs = fs.viewFolder(docsFolder);
    if (!docs.exists())
        return listing;
    Append(listing, docs, docs.files(true));
    listing.lastListedFolder = WithBackslash(docs.path());
    // The file attributes are read ahead with the listings: every file of a leaf is shown.
    FolderWalk walk(docs, FolderWalk::Reading::EntriesAndFileAttributes);
    while (const auto folder = walk.next()) {
        platform::ui::DoEvents();
        ListLeaf(listing, *folder);
    }
    return listing;
}

}  // namespace launcher
