// Reading, replacing, copying, renaming and removing files and folders.

#include "platform/dosfs/host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::dosfs {

namespace {

std::optional<unsigned> HostMode(const QString& hostPath) {
    struct stat st {};
    if (::stat(detail::HostBytes(hostPath).constData(), &st) != 0)
        return std::nullopt;
    return static_cast<unsigned>(st.st_mode & 0777);
}

bool SameEntry(const QString& a, const QString& b) {
    if (a == b)
        return true;
    struct stat sa {}, sb {};
    return ::lstat(detail::HostBytes(a).constData(), &sa) == 0 && ::lstat(detail::HostBytes(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// rename(2) that never replaces what is at the target.
bool RenameNoReplace(const QString& from, const QString& to) {
    const QByteArray a = detail::HostBytes(from), b = detail::HostBytes(to);
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // The host file system cannot rename without replacing: check first.
    return !detail::HostEntryPresent(to) && ::rename(a.constData(), b.constData()) == 0;
}

// Writes a new file beside the target with the bytes the writer gives, gives it the
// attributes and renames it over the target.
bool ReplaceFile(AttributeStore store, const QString& target, unsigned attributes, std::optional<unsigned> mode,
                 const std::function<bool(detail::ReplacementFile&)>& writer) {
    const unsigned bits = attributes & detail::kStoredBits;
    detail::ReplacementFile file(detail::HostParent(target));
    if (!file.isOpen() || !writer(file) || (mode && !file.setMode(*mode)))
        return false;
    bool inExtendedAttribute = false;
    if (store != AttributeStore::Sidecar) {
        const int error = file.setExtendedAttribute(bits);
        if (error != 0 && !detail::IsUnsupported(error))
            return false;
        inExtendedAttribute = error == 0;
    }
    if (inExtendedAttribute) {
        if (!file.commit(target))
            return false;
        detail::ForgetStored(target);
        return true;
    }
    // The sidecar first: when it cannot be rewritten (a full disk) the old file stays as it
    // was, instead of being replaced without the attributes asked for.
    const unsigned oldBits = detail::ReadStored(AttributeStore::Sidecar, target);
    if (!detail::WriteStored(AttributeStore::Sidecar, target, bits))
        return false;
    if (file.commit(target))
        return true;
    detail::WriteStored(AttributeStore::Sidecar, target, oldBits);
    return false;
}

// Where a new or replaced file goes: empty when it cannot be written there.
QString WritableFileTarget(const DosFs& fs, const QString& dosPath) {
    const QString full = fs.absolute(dosPath);
    const detail::DosPath path = detail::SplitAbsolute(full);
    if (!fs.driveReady(path.drive) || path.parts.isEmpty())
        return {};
    QString target = fs.toHost(full);
    if (target.isEmpty() || detail::HostIsFolder(target))
        return {};
    if (!detail::HostEntryPresent(target) && !IsValidFileName(path.parts.last()))
        return {};
    // A link to a file: replace the file it names, not the link.
    const QFileInfo info(target);
    if (info.isSymLink() && detail::HostIsFile(target))
        target = info.canonicalFilePath();
    return detail::HostIsFolder(detail::HostParent(target)) ? target : QString();
}

}  // namespace

std::optional<QByteArray> DosFs::readFile(const QString& dosPath) const {
    const QString host = toHost(dosPath);
    if (!detail::HostIsFile(host))
        return std::nullopt;
    QFile file(host);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool DosFs::writeFile(const QString& dosPath, const QByteArray& bytes, unsigned attributes) {
    const QString target = WritableFileTarget(*this, dosPath);
    if (target.isEmpty())
        return false;
    return ReplaceFile(store_, target, attributes, HostMode(target),
                       [&](detail::ReplacementFile& file) { return file.write(bytes.constData(), bytes.size()); });
}

bool DosFs::copyFile(const QString& from, const QString& to) {
    const QString source = toHost(from);
    const QString target = WritableFileTarget(*this, to);
    if (!detail::HostIsFile(source) || target.isEmpty())
        return false;
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    const unsigned bits = detail::ReadStored(store_, source);
    return ReplaceFile(store_, target, bits, HostMode(source), [&](detail::ReplacementFile& file) {
        char chunk[64 * 1024];
        while (true) {
            const qint64 got = input.read(chunk, sizeof chunk);
            if (got < 0)
                return false;
            if (got == 0)
                return true;
            if (!file.write(chunk, got))
                return false;
        }
    });
}

bool DosFs::rename(const QString& from, const QString& to) {
    const QString fullFrom = absolute(from), fullTo = absolute(to);
    const detail::DosPath pathTo = detail::SplitAbsolute(fullTo);
    if (!driveReady(fullFrom[0]) || !driveReady(fullTo[0]) || detail::SplitAbsolute(fullFrom).parts.isEmpty() ||
        pathTo.parts.isEmpty() || !IsValidFileName(pathTo.parts.last()))
        return false;
    const QString source = toHost(fullFrom);
    if (!detail::HostIsFile(source) && !detail::HostIsFolder(source))
        return false;
    // The entry the new name stands for, in any case; only the source itself may be there
    // (a rename that changes only the case of a name).
    const QString existing = toHost(fullTo);
    if (existing.isEmpty() || (detail::HostEntryPresent(existing) && !SameEntry(existing, source)))
        return false;
    const QString target = detail::HostJoin(detail::HostParent(existing), pathTo.parts.last());
    if (target == source)
        return true;
    const bool keptBySidecar = detail::SidecarHolds(source);
    const unsigned bits = keptBySidecar ? detail::ReadStored(AttributeStore::Sidecar, source) : 0u;
    const bool moved = detail::HostEntryPresent(target)
                           ? ::rename(detail::HostBytes(source).constData(), detail::HostBytes(target).constData()) == 0
                           : RenameNoReplace(source, target);
    if (!moved)
        return false;
    if (!keptBySidecar) {
        detail::SyncFolder(detail::HostParent(target));
        detail::ForgetStored(target);  // nothing stale may stick to the new name
        return true;
    }
    // The attributes go with the entry; where they cannot be recorded under the new name (a
    // full disk), the entry goes back rather than lose them.
    if (!detail::WriteStored(store_, target, bits)) {
        ::rename(detail::HostBytes(target).constData(), detail::HostBytes(source).constData());
        return false;
    }
    detail::SyncFolder(detail::HostParent(target));
    detail::ForgetStored(source);
    return true;
}

bool DosFs::removeFile(const QString& dosPath) {
    const QString full = absolute(dosPath);
    if (!driveReady(full[0]))
        return false;
    const QString host = toHost(full);
    if (!detail::HostIsFile(host) || ::unlink(detail::HostBytes(host).constData()) != 0)
        return false;
    detail::ForgetStored(host);
    return true;
}

bool DosFs::makeFolder(const QString& dosPath) {
    const QString full = absolute(dosPath);
    const detail::DosPath path = detail::SplitAbsolute(full);
    if (!driveReady(path.drive) || path.parts.isEmpty() || !IsValidFileName(path.parts.last()))
        return false;
    const QString host = toHost(full);
    if (host.isEmpty() || detail::HostEntryPresent(host) || !detail::HostIsFolder(detail::HostParent(host)))
        return false;
    if (::mkdir(detail::HostBytes(host).constData(), 0777) != 0)
        return false;
    detail::ForgetStored(host);  // nothing stale may stick to the new name
    return true;
}

bool DosFs::removeFolder(const QString& dosPath) {
    const QString full = absolute(dosPath);
    const detail::DosPath path = detail::SplitAbsolute(full);
    if (!driveReady(path.drive) || path.parts.isEmpty())
        return false;
    const QString host = toHost(full);
    if (!detail::HostIsFolder(host) || QFileInfo(host).isSymLink())
        return false;
    // Empty as DOS sees it: nothing on the host but the attribute sidecar.
    const QStringList content =
        QDir(host).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (!(content.isEmpty() || content == QStringList{detail::SidecarName()}))
        return false;
    const QString sidecar = detail::HostJoin(host, detail::SidecarName());
    QByteArray kept;
    if (!content.isEmpty()) {
        QFile file(sidecar);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        kept = file.readAll();
        file.close();
        if (::unlink(detail::HostBytes(sidecar).constData()) != 0)
            return false;
    }
    if (::rmdir(detail::HostBytes(host).constData()) != 0) {
        if (!content.isEmpty()) {  // put back what the folder's entries carried
            QFile file(sidecar);
            if (file.open(QIODevice::WriteOnly))
                file.write(kept);
        }
        return false;
    }
    detail::ForgetStored(host);
    return true;
}

}  // namespace platform::dosfs
