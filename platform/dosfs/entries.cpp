// Entries as DOS sees them: whether they are there, and their attribute bits.

#include "platform/dosfs/host.h"

namespace platform::dosfs {

// Answers whether a DOS path names a file or folder and reads or writes its attribute bits, going
// through the host path each time and keeping the bits in the store the constructor chose.
bool DosFs::exists(const QString& dosPath) const {
    const QString host = toHost(dosPath);
    return detail::HostIsFolder(host) || detail::HostIsFile(host);
}

bool DosFs::isFolder(const QString& dosPath) const { return detail::HostIsFolder(toHost(dosPath)); }

bool DosFs::isFile(const QString& dosPath) const { return detail::HostIsFile(toHost(dosPath)); }

std::optional<unsigned> DosFs::attributes(const QString& dosPath) const {
    const QString full = absolute(dosPath);
    const QString host = toHost(full);
    if (detail::HostIsFolder(host)) {
        // The path was made absolute first, so an empty part list can only mean the root of a
        // drive.
        if (detail::SplitAbsolute(full).parts.isEmpty())
            return Directory;  // a root carries no attributes of its own
        return detail::ReadStored(store_, host) | Directory;
    }
    if (detail::HostIsFile(host))
        return detail::ReadStored(store_, host);
    return std::nullopt;
}

bool DosFs::setAttributes(const QString& dosPath, unsigned attributes) {
    const QString full = absolute(dosPath);
    if (!driveReady(full[0]) || detail::SplitAbsolute(full).parts.isEmpty())
        return false;
    const QString host = toHost(full);
    if (!exists(full))
        return false;
    // Being a folder is a fact of the host, so that bit is never stored; attributes() adds it back
    // on reading.
    return detail::WriteStored(store_, host, attributes & ~Directory);
}

}  // namespace platform::dosfs
