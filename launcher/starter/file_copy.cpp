/*
 * Puts copies of files in place in one step. Both public functions first decide from the file
 * status whether there is work to do, then have TemporaryCopy write a complete file beside the
 * target, and finally rename or link it there. The temporary must share the target's folder,
 * because neither step works across file systems.
 */
#include "launcher/starter/file_copy.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace launcher::starter {

namespace {

// Contents are not compared. TemporaryCopy gives the copy the source's modification time, so a
// later call finds them equal and skips the work. A symbolic link as target is never the same,
// since its status comes from lstat.
bool SameCopy(const struct stat& a, const struct stat& b) {
    return S_ISREG(b.st_mode) && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

bool CopyBytes(int from, int to) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // One write may take only part: if 40000 of 65536 bytes go out, the next starts at offset
        // 40000 with 25536 left.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
        }
    }
}

// A whole copy of `source` in a new file beside `target`; its path, or empty.
std::string TemporaryCopy(const std::string& source, const struct stat& sourceStat, const std::string& target) {
    const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return {};
    // The process id keeps two starters running at once from writing to the same temporary file.
    const std::string temporary = target + ".new-" + std::to_string(::getpid());
    ::unlink(temporary.c_str());  // left by a start that was killed
    const int to = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool written = to >= 0 && CopyBytes(from, to);
    const timespec times[2] = {sourceStat.st_atim, sourceStat.st_mtim};
    // The times are set after the last write, which would change them, and fchmod gives the exact
    // mode regardless of the umask. The sync puts the data on disk before the file gets its final
    // name.
    written = written && ::fchmod(to, sourceStat.st_mode & 07777) == 0 && ::futimens(to, times) == 0 &&
              ::fsync(to) == 0;
    ::close(from);
    // Closing can still report a failed write, so it counts too.
    if (to >= 0 && ::close(to) != 0)
        written = false;
    if (!written) {
        ::unlink(temporary.c_str());
        return {};
    }
    return temporary;
}

}  // namespace

bool ReplaceWithCopy(const std::string& source, const std::string& target) {
    struct stat sourceStat {}, targetStat {};
    if (::stat(source.c_str(), &sourceStat) != 0)
        return false;
    if (::lstat(target.c_str(), &targetStat) == 0 && SameCopy(sourceStat, targetStat))
        return true;
    const std::string temporary = TemporaryCopy(source, sourceStat, target);
    if (temporary.empty())
        return false;
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool CopyWhenMissing(const std::string& source, const std::string& target) {
    struct stat sourceStat {}, targetStat {};
    // lstat does not follow links, so even a dangling link counts as present and is kept.
    if (::lstat(target.c_str(), &targetStat) == 0)
        return true;
    if (::stat(source.c_str(), &sourceStat) != 0)
        return false;
    const std::string temporary = TemporaryCopy(source, sourceStat, target);
    if (temporary.empty())
        return false;
    // A link, unlike a rename, leaves an entry made meanwhile as it is.
    const bool placed = ::link(temporary.c_str(), target.c_str()) == 0 || errno == EEXIST;
    ::unlink(temporary.c_str());
    return placed;
}

}  // namespace launcher::starter
