#include "launcher/options/document_listing.h"

#include "platform/dosfs/dosfs.h"
#include "platform/ui/keys.h"

#include <future>
#include <utility>
#include <vector>

namespace launcher {

using platform::dosfs::FolderView;
using platform::dosfs::joinPath;

namespace {

// A folder as LastListedFolder holds it: with a backslash at the end.
QString WithBackslash(const QString& folder) { return joinPath(folder, QString()); }

// The files of the folders the walk lists are read while it goes on, a batch of folders at a
// time on a helper thread: reading a file's attributes takes a system call, and a large tree
// holds many files. The helpers only read the file system.
class FileBatches {
public:
    void Add(const FolderView& folder) {
        batch_.append(folder);
        if (batch_.size() == BatchSize)
            StartBatch();
    }

    // The folders added, each with its files, in the order added.
    QList<std::pair<FolderView, QStringList>> Finish() {
        QList<std::pair<FolderView, QStringList>> out;
        pending_.emplace_back(batch_, std::async(std::launch::deferred, ReadFiles, batch_));
        for (auto& [folders, files] : pending_) {
            const QList<QStringList> names = files.get();
            for (qsizetype i = 0; i < folders.size(); ++i)
                out.append({folders.at(i), names.at(i)});
        }
        return out;
    }

private:
    static constexpr qsizetype BatchSize = 256;

    static QList<QStringList> ReadFiles(const QList<FolderView>& folders) {
        QList<QStringList> files;
        for (const FolderView& folder : folders)
            files.append(folder.files(false));
        return files;
    }

    // A thread that cannot be started leaves the batch to be read when the walk is done.
    void StartBatch() {
        pending_.emplace_back(batch_, std::async(std::launch::async | std::launch::deferred, ReadFiles, batch_));
        batch_.clear();
    }

    QList<FolderView> batch_;
    std::vector<std::pair<QList<FolderView>, std::future<QList<QStringList>>>> pending_;
};

// Visits the folders depth first, the subfolders from the last to the first; the files of the
// folders without subfolders are listed, each such folder once.
class DocumentWalk {
public:
    DocumentWalk(QString& lastListedFolder, FileBatches& files) : lastListedFolder_(lastListedFolder), files_(files) {}

    void Visit(const FolderView& folder) {
        platform::ui::DoEvents();
        const QStringList subfolders = folder.subfolders();
        for (qsizetype i = subfolders.size() - 1; i >= 0; --i)
            Visit(folder.subfolder(subfolders.at(i)));
        if (subfolders.isEmpty() && WithBackslash(folder.path()) != lastListedFolder_) {
            files_.Add(folder);
            lastListedFolder_ = WithBackslash(folder.path());
        }
    }

private:
    QString& lastListedFolder_;
    FileBatches& files_;
};

void Append(DocumentListing& listing, const FolderView& folder, const QStringList& names) {
    for (const QString& name : names) {
        listing.names.append(name);
        listing.paths.append(joinPath(folder.path(), name));
    }
}

}  // namespace

DocumentListing ListDocuments(const platform::dosfs::DosFs& fs, const QString& docsFolder) {
    DocumentListing listing;
    const FolderView docs = fs.viewFolder(docsFolder);
    if (!docs.exists())
        return listing;
    Append(listing, docs, docs.files(true));
    listing.lastListedFolder = WithBackslash(docs.path());
    FileBatches files;
    DocumentWalk(listing.lastListedFolder, files).Visit(docs);
    for (const auto& [folder, names] : files.Finish())
        Append(listing, folder, names);
    return listing;
}

}  // namespace launcher
