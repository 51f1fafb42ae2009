// The document walks' folder order, with the listings read ahead on background threads.
//
// One mutex guards everything the threads share; a reader holds it only to take a folder
// and to hand its listing back, never while it reads. Folders are read in the walk's order
// (the smallest place in the walk first), so the one the walk needs next is always the
// first a reader takes; a folder no reader has begun is read by the walk itself.

#include "platform/dosfs/folder_walk.h"

#include <condition_variable>
#include <mutex>
#include <queue>
#include <system_error>
#include <thread>
#include <vector>

namespace platform::dosfs {

namespace {

// Listings read ahead and not yet handed out, at most: enough to keep the readers busy,
// few enough to bound the memory on a tree of a million folders.
constexpr int kMaximumReadAhead = 256;

// A folder's place in the walk: the visiting positions of the folders on its path below
// the top folder. Compared as sequences, smaller places come first in the walk.
using WalkPlace = std::vector<int>;

struct Folder {
    enum class State { Waiting, Reading, Read };

    WalkPlace place;
    FolderView parent;  // the folder it is listed from (the top folder has none)
    QString name;
    State state = State::Waiting;
    bool readAhead = false;  // read by a background reader
    FolderView view;
    std::vector<std::shared_ptr<Folder>> subfolders;  // in visiting order, once read
};
using FolderPtr = std::shared_ptr<Folder>;

struct ComesLaterInWalk {
    bool operator()(const FolderPtr& a, const FolderPtr& b) const { return a->place > b->place; }
};

struct Listing {
    FolderView view;
    QStringList subfolders;  // directory order
};

Listing ReadListing(const Folder& folder, FolderWalk::Reading reading) {
    Listing listing;
    listing.view = folder.parent.subfolder(folder.name);
    if (reading == FolderWalk::Reading::EntriesAndFileAttributes)
        listing.view.readFileAttributes();
    listing.subfolders = listing.view.subfolders();
    return listing;
}

}  // namespace

class FolderWalk::ReadAhead {
public:
    ReadAhead(const FolderView& top, Reading reading, int readers) : reading_(reading) {
        auto folder = std::make_shared<Folder>();
        walkStack_.push_back(folder);
        Listing listing{top, top.subfolders()};
        if (reading == Reading::EntriesAndFileAttributes)
            listing.view.readFileAttributes();
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            Finish(folder, std::move(listing));
        }
        if (waiting_.empty())
            return;  // a folder without subfolders: nothing to read ahead
        for (int i = 0; i < readers; ++i) {
            try {
                readers_.emplace_back([this] { ReadAheadUntilStopped(); });
            } catch (const std::system_error&) {
                break;  // fewer readers; the walk reads the rest itself
            }
        }
    }

    ~ReadAhead() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        workOrRoom_.notify_all();
        for (std::thread& reader : readers_)
            reader.join();
    }

    std::optional<FolderView> next() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (walkStack_.empty())
            return std::nullopt;
        const FolderPtr folder = walkStack_.back();
        walkStack_.pop_back();
        if (folder->state == Folder::State::Waiting)
            Read(lock, folder);
        // While a reader has it in hand, the walk reads ahead too rather than wait idle.
        while (folder->state != Folder::State::Read) {
            if (const FolderPtr ahead = RoomToReadAhead() ? TakeWaiting() : nullptr) {
                ++readAhead_;
                ahead->readAhead = true;
                Read(lock, ahead);
            } else {
                listingIn_.wait(lock);
            }
        }
        if (folder->readAhead && readAhead_-- == kMaximumReadAhead)
            workOrRoom_.notify_one();
        for (auto it = folder->subfolders.rbegin(); it != folder->subfolders.rend(); ++it)
            walkStack_.push_back(*it);
        folder->subfolders.clear();
        return std::move(folder->view);
    }

private:
    void ReadAheadUntilStopped() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            workOrRoom_.wait(lock, [&] { return stopping_ || (!waiting_.empty() && RoomToReadAhead()); });
            if (stopping_)
                return;
            if (const FolderPtr folder = TakeWaiting()) {
                ++readAhead_;
                folder->readAhead = true;
                Read(lock, folder);
                listingIn_.notify_one();
            }
        }
    }

    bool RoomToReadAhead() const { return readAhead_ < kMaximumReadAhead; }

    // The waiting folder that comes first in the walk; folders the walk read itself are
    // skipped (they stay in the queue until they come up).
    FolderPtr TakeWaiting() {
        while (!waiting_.empty()) {
            FolderPtr folder = waiting_.top();
            waiting_.pop();
            if (folder->state == Folder::State::Waiting)
                return folder;
        }
        return nullptr;
    }

    // Lists the folder with the lock let go.
    void Read(std::unique_lock<std::mutex>& lock, const FolderPtr& folder) {
        folder->state = Folder::State::Reading;
        lock.unlock();
        Listing listing = ReadListing(*folder, reading_);
        lock.lock();
        Finish(folder, std::move(listing));
    }

    // With the lock held: the folder's listing is in, its subfolders wait to be read.
    void Finish(const FolderPtr& folder, Listing listing) {
        folder->view = std::move(listing.view);
        folder->state = Folder::State::Read;
        folder->parent = FolderView();
        const qsizetype count = listing.subfolders.size();
        for (qsizetype visit = 0; visit < count; ++visit) {
            auto subfolder = std::make_shared<Folder>();
            subfolder->place = folder->place;
            subfolder->place.push_back(static_cast<int>(visit));
            subfolder->parent = folder->view;
            subfolder->name = listing.subfolders.at(count - 1 - visit);  // the last one first
            folder->subfolders.push_back(subfolder);
            waiting_.push(subfolder);
        }
        if (count > 0)
            workOrRoom_.notify_all();
    }

    const Reading reading_;
    std::mutex mutex_;
    std::condition_variable workOrRoom_;  // readers: a folder to read and room to keep it
    std::condition_variable listingIn_;   // the walk: a listing came in
    std::vector<FolderPtr> walkStack_;    // the walk's next folder at the back
    std::priority_queue<FolderPtr, std::vector<FolderPtr>, ComesLaterInWalk> waiting_;
    int readAhead_ = 0;                   // read ahead and not yet handed out
    bool stopping_ = false;
    std::vector<std::thread> readers_;
};

FolderWalk::FolderWalk(const FolderView& top, Reading reading, int readers)
    : readAhead_(std::make_unique<ReadAhead>(top, reading, readers)) {}

FolderWalk::~FolderWalk() = default;

std::optional<FolderView> FolderWalk::next() { return readAhead_->next(); }

}  // namespace platform::dosfs
