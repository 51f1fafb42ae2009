#pragma once
// The walk over a folder tree that the document search and the documents list make: every
// folder once, depth first, the subfolders of each from the last to the first in directory
// order, the top folder first.
//
// Folder listings are read ahead on a few background threads. The walk still hands the
// folders out one at a time, in its own order, on the thread that asks; the readers only
// read the file system (listings, and file attributes when asked) and touch no state of the
// caller, so whatever the caller does per folder (letting window events run, looking at
// names) stays on its thread, once per folder, as in a walk that reads each folder when it
// comes to it. Each view holds what its folder held when it was read.

#include "platform/dosfs/dosfs.h"

#include <memory>
#include <optional>

namespace platform::dosfs {

class FolderWalk {
public:
    static constexpr int DefaultReaders = 8;

    // What is read ahead of each folder: its entries, or its entries and the attributes of
    // its files too (for walks that list files, such as the documents list).
    enum class Reading { Entries, EntriesAndFileAttributes };

    // Walks the tree below top, a view read by the caller. With no readers every folder is
    // read on the caller's thread when its turn comes.
    explicit FolderWalk(const FolderView& top, Reading reading = Reading::Entries, int readers = DefaultReaders);
    ~FolderWalk();  // stops the readers; they finish the listing in hand
    FolderWalk(const FolderWalk&) = delete;
    FolderWalk& operator=(const FolderWalk&) = delete;

    // The next folder of the walk; nothing once every folder has been given.
    std::optional<FolderView> next();

private:
    class ReadAhead;
    std::unique_ptr<ReadAhead> readAhead_;
};

}  // namespace platform::dosfs
