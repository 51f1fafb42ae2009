#include "platform/dosfs/host.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <mutex>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::dosfs::detail {

QByteArray HostBytes(const QString& hostPath) { return QFile::encodeName(hostPath); }

bool HostIsFolder(const QString& hostPath) {
    struct stat st {};
    return !hostPath.isEmpty() && ::stat(HostBytes(hostPath).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool HostIsFile(const QString& hostPath) {
    struct stat st {};
    return !hostPath.isEmpty() && ::stat(HostBytes(hostPath).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool HostEntryPresent(const QString& hostPath) {
    struct stat st {};
    return !hostPath.isEmpty() && ::lstat(HostBytes(hostPath).constData(), &st) == 0;
}

QString HostParent(const QString& hostPath) {
    const qsizetype cut = hostPath.lastIndexOf(QLatin1Char('/'));
    if (cut <= 0)
        return QStringLiteral("/");
    return hostPath.left(cut);
}

QString HostName(const QString& hostPath) { return hostPath.mid(hostPath.lastIndexOf(QLatin1Char('/')) + 1); }

QString HostJoin(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

void SyncFolder(const QString& hostFolder) {
    const int fd = ::open(HostBytes(hostFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

namespace {

// One entry of a folder read through getdents64: its name and type, without a stat of it
// (only links and file systems that give no type are looked at).
void AddEntry(QList<HostEntry>& out, int folderFd, const dirent64& entry, bool* sawLinks) {
    const char* raw = entry.d_name;
    if (raw[0] == '.' && (raw[1] == '\0' || (raw[1] == '.' && raw[2] == '\0')))
        return;
    bool folder = entry.d_type == DT_DIR;
    bool regular = entry.d_type == DT_REG;
    if (entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN) {
        *sawLinks = true;
        struct stat st {};
        if (::fstatat(folderFd, raw, &st, 0) != 0)
            return;  // a dangling link
        folder = S_ISDIR(st.st_mode);
        regular = S_ISREG(st.st_mode);
    }
    if (!folder && !regular)
        return;  // devices, sockets and pipes are no DOS files
    const QString name = QFile::decodeName(raw);
    if (!IsReservedName(name) && !name.contains(QLatin1Char('\\')))
        out.append({name, folder});
}

// Reads an open folder to its end. Folder walks read thousands of small folders, so the
// records come straight from the kernel into a buffer on the stack.
QList<HostEntry> ReadEntries(int folderFd, bool* sawLinks) {
    QList<HostEntry> out;
    alignas(dirent64) char buffer[32768];
    for (;;) {
        const ssize_t size = ::getdents64(folderFd, buffer, sizeof buffer);
        if (size <= 0)
            return out;
        for (ssize_t at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            AddEntry(out, folderFd, *entry, sawLinks);
            at += entry->d_reclen;
        }
    }
}

// Large folders (the install directory with many shortcuts) are read on every keystroke;
// their listing is kept while the folder's identity and modification time stay the same.
// A listing is only kept when the folder was last changed well before it was read, so that
// a change within the same timestamp tick cannot go unnoticed.
class ListingCache {
public:
    static constexpr qsizetype MinimumEntries = 512;
    static constexpr int MaximumFolders = 16;

    std::optional<QList<HostEntry>> find(const QString& folder, const struct stat& st) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto it = listings_.constFind(folder);
        if (it == listings_.constEnd() || !SameVersion(*it, st))
            return std::nullopt;
        return it->entries;
    }

    void offer(const QString& folder, const struct stat& st, QList<HostEntry> entries) {
        if (entries.size() < MinimumEntries || !ChangedLongAgo(st))
            return;
        const std::lock_guard<std::mutex> lock(mutex_);
        if (listings_.size() >= MaximumFolders)
            listings_.clear();
        listings_.insert(folder, {st.st_dev, st.st_ino, st.st_mtim, std::move(entries)});
    }

private:
    struct Listing {
        dev_t device;
        ino_t inode;
        timespec modified;
        QList<HostEntry> entries;
    };

    static bool SameVersion(const Listing& listing, const struct stat& st) {
        return listing.device == st.st_dev && listing.inode == st.st_ino &&
               listing.modified.tv_sec == st.st_mtim.tv_sec && listing.modified.tv_nsec == st.st_mtim.tv_nsec;
    }

    static bool ChangedLongAgo(const struct stat& st) {
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return st.st_mtim.tv_sec + 2 < now.tv_sec;
    }

    std::mutex mutex_;
    QHash<QString, Listing> listings_;
};

ListingCache& SharedListingCache() {
    static ListingCache cache;
    return cache;
}

}  // namespace

std::optional<QList<HostEntry>> HostFolderEntries(const QString& hostFolder) {
    const QByteArray folderBytes = HostBytes(hostFolder);
    // One look-up of the path: the folder is opened once and asked about through the handle.
    const int fd = hostFolder.isEmpty() ? -1 : ::open(folderBytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (HostIsFolder(hostFolder))
            return QList<HostEntry>();  // there, but not to be listed
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return QList<HostEntry>();
    }
    if (auto cached = SharedListingCache().find(hostFolder, st)) {
        ::close(fd);
        return cached;
    }
    bool sawLinks = false;
    QList<HostEntry> entries = ReadEntries(fd, &sawLinks);
    ::close(fd);
    if (!sawLinks)
        SharedListingCache().offer(hostFolder, st, entries);
    return entries;
}

bool ComesBeforeInDirectoryOrder(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

DosPath SplitAbsolute(const QString& absoluteDosPath) {
    DosPath out;
    out.drive = absoluteDosPath.isEmpty() ? QChar() : absoluteDosPath[0].toLower();
    out.parts = absoluteDosPath.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return out;
}

// ---- ReplacementFile -------------------------------------------------------------------------

namespace {

QString TemporaryName() {
    return QStringLiteral(".velmo-%1.tmp").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

// The descriptor's own path, through which an unnamed file is given a name.
QByteArray DescriptorPath(int fd) { return "/proc/self/fd/" + QByteArray::number(fd); }

// An unnamed file has a name only between its link and its rename, a few microseconds; one
// found older than this was left by a program that died right there.
constexpr int kAbandonedAfterSeconds = 2;

void RemoveAbandonedTemporaries(const QString& hostFolder) {
    DIR* dir = ::opendir(HostBytes(hostFolder).constData());
    if (!dir)
        return;
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(".velmo-") || !name.endsWith(".tmp"))
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            now - st.st_mtime > kAbandonedAfterSeconds)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace

ReplacementFile::ReplacementFile(const QString& hostFolder) : folder_(hostFolder) {
    // An unnamed file leaves nothing behind when the program dies while writing it.
    fd_ = ::open(HostBytes(hostFolder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0 && ::access(DescriptorPath(fd_).constData(), F_OK) != 0) {
        ::close(fd_);  // no way to name it later
        fd_ = -1;
    }
    if (fd_ >= 0) {
        RemoveAbandonedTemporaries(hostFolder);
        return;
    }
    // Host file systems without unnamed files: a named one, removed unless committed.
    for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
        path_ = HostJoin(hostFolder, TemporaryName());
        fd_ = ::open(HostBytes(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0)
        path_.clear();
}

ReplacementFile::~ReplacementFile() { Discard(); }

void ReplacementFile::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!path_.isEmpty()) {
        ::unlink(HostBytes(path_).constData());
        path_.clear();
    }
}

bool ReplacementFile::write(const char* data, qsizetype size) {
    while (ok_ && size > 0) {
        const ssize_t written = ::write(fd_, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            ok_ = false;
            break;
        }
        data += written;
        size -= written;
    }
    return ok_ && fd_ >= 0;
}

bool ReplacementFile::setMode(unsigned mode) {
    if (fd_ < 0 || ::fchmod(fd_, mode & 0777) != 0)
        ok_ = false;
    return ok_;
}

int ReplacementFile::setExtendedAttribute(unsigned bits) {
    if (fd_ < 0)
        return EBADF;
    return SetExtendedAttributeOf(fd_, bits);
}

// Gives an unnamed file a name beside its target, for the rename. Named files have one.
bool ReplacementFile::GiveName() {
    if (!path_.isEmpty())
        return true;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = HostJoin(folder_, TemporaryName());
        if (::linkat(AT_FDCWD, DescriptorPath(fd_).constData(), AT_FDCWD, HostBytes(name).constData(),
                     AT_SYMLINK_FOLLOW) == 0) {
            path_ = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool ReplacementFile::commit(const QString& targetHostPath) {
    if (fd_ < 0 || !ok_) {
        Discard();
        return false;
    }
    const bool synced = ::fsync(fd_) == 0;
    // Named and renamed at once: the name exists for as short a time as the host allows.
    const bool renamed = synced && GiveName() &&
                         ::rename(HostBytes(path_).constData(), HostBytes(targetHostPath).constData()) == 0;
    if (renamed)
        path_.clear();
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!renamed || !closed) {
        Discard();
        return false;
    }
    SyncFolder(HostParent(targetHostPath));
    return true;
}

}  // namespace platform::dosfs::detail
