// The prefix folder and its drives: dosdevices/<letter>: symlinks to host folders.

#include "platform/dosfs/host.h"
#include "platform/prefix/default_prefix.h"
#include "platform/prefix/documents_folder.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace platform::dosfs {

namespace {

// Keeps the DOS drives of a prefix as entries in its dosdevices folder, one per letter, and turns
// a letter into the host folder behind it. Lookups fold the letter to lower case, give up on
// anything outside a to z, then read the entry afresh from the host. The constructor creates the
// default drives before it settles the attribute store, because the probe works on the prefix
// folder that this creation may have to make first.
QChar DriveLetter(QChar letter) {
    const QChar lower = letter.toLower();
    return lower >= QLatin1Char('a') && lower <= QLatin1Char('z') ? lower : QChar();
}

QString DevicesFolder(const QString& prefix) { return prefix + QStringLiteral("/dosdevices"); }

QString DriveEntry(const QString& prefix, QChar letter) {
    return DevicesFolder(prefix) + QLatin1Char('/') + letter + QLatin1Char(':');
}

// The folder a drive entry names, as written (relative targets taken from dosdevices/).
QString MappedFolder(const QString& prefix, QChar letter) {
    const QChar drive = DriveLetter(letter);
    if (drive.isNull())
        return {};
    const QString entry = DriveEntry(prefix, drive);
    const QByteArray entryBytes = detail::HostBytes(entry);
    struct stat st {};
    if (::lstat(entryBytes.constData(), &st) != 0)
        return {};
    if (!S_ISLNK(st.st_mode))
        return S_ISDIR(st.st_mode) ? entry : QString();
    // Qt reads the link whatever its length and takes a relative target from dosdevices/.
    const QString target = QFileInfo(entry).symLinkTarget();
    return target.isEmpty() ? QString() : QDir::cleanPath(target);
}

bool MakeLink(const QString& target, const QString& linkPath) {
    return ::symlink(detail::HostBytes(target).constData(), detail::HostBytes(linkPath).constData()) == 0;
}

// The user's documents, linked in where asked; a my documents already there stays as it is.
void MakeMyDocuments(const QString& prefix, const QString& driveC, NewPrefixDocuments documents) {
    const QString myDocuments = driveC + QStringLiteral("/my documents");
    if (documents == NewPrefixDocuments::LinkToUsersDocuments && !detail::HostEntryPresent(myDocuments)) {
        const std::string users =
            platform::prefix::DocumentsFolderForNewPrefix(QFile::encodeName(prefix).toStdString());
        if (!users.empty() && MakeLink(QFile::decodeName(QByteArray::fromStdString(users)), myDocuments))
            return;
    }
    QDir().mkpath(myDocuments);
}

void CreateDefaultDrives(const QString& prefix, NewPrefixDocuments documents) {
    QDir dir;
    if (!dir.mkpath(DevicesFolder(prefix)))
        return;
    const QString driveC = prefix + QStringLiteral("/drive_c");
    for (const char* folder : {"windows/system", "windows/start menu/programs/startup"})
        dir.mkpath(driveC + QLatin1Char('/') + QLatin1String(folder));
    MakeMyDocuments(prefix, driveC, documents);
    MakeLink(QStringLiteral("../drive_c"), DriveEntry(prefix, QLatin1Char('c')));
    MakeLink(QStringLiteral("/"), DriveEntry(prefix, QLatin1Char('z')));
}

}  // namespace

DosFs::DosFs(const QString& prefixFolder, AttributeStore store, NewPrefixDocuments documents)
    : prefix_(QDir::cleanPath(QDir(prefixFolder).absolutePath())), store_(store) {
    if (!detail::HostEntryPresent(DevicesFolder(prefix_)))
        CreateDefaultDrives(prefix_, documents);
    if (store_ == AttributeStore::Automatic) {
        store_ = detail::ProbeExtendedAttributes(prefix_) ? AttributeStore::ExtendedAttribute
                                                          : AttributeStore::Sidecar;
    }
}

QString DosFs::defaultPrefix() { return QFile::decodeName(QByteArray::fromStdString(prefix::DefaultPrefix())); }

QList<QChar> DosFs::drives() const {
    QList<QChar> out;
    for (char c = 'a'; c <= 'z'; ++c) {
        if (driveExists(QLatin1Char(c)))
            out.append(QLatin1Char(c));
    }
    return out;
}

bool DosFs::driveExists(QChar letter) const {
    const QChar drive = DriveLetter(letter);
    return !drive.isNull() && detail::HostEntryPresent(DriveEntry(prefix_, drive));
}

bool DosFs::driveReady(QChar letter) const { return detail::HostIsFolder(MappedFolder(prefix_, letter)); }

QString DosFs::driveHostFolder(QChar letter) const {
    const QString mapped = MappedFolder(prefix_, letter);
    // A missing folder is returned as written and not remembered, so it is resolved once it
    // appears.
    if (mapped.isEmpty() || !detail::HostIsFolder(mapped))
        return mapped;
    // Resolving the whole path costs a system call per component; the answer for one link
    // target stays the same while that target is there.
    const auto known = canonicalDriveFolders_.constFind(mapped);
    if (known != canonicalDriveFolders_.constEnd())
        return *known;
    const QString canonical = QFileInfo(mapped).canonicalFilePath();
    canonicalDriveFolders_.insert(mapped, canonical);
    return canonical;
}

bool DosFs::mapDrive(QChar letter, const QString& hostFolder) {
    const QChar drive = DriveLetter(letter);
    if (drive.isNull() || hostFolder.isEmpty() || !QDir().mkpath(DevicesFolder(prefix_)))
        return false;
    const QString entry = DriveEntry(prefix_, drive);
    struct stat st {};
    // symlink never replaces an existing name, so the old entry has to go first.
    if (::lstat(detail::HostBytes(entry).constData(), &st) == 0) {
        // Only a link is ours to replace; a real folder there holds somebody's files.
        if (S_ISDIR(st.st_mode) || ::unlink(detail::HostBytes(entry).constData()) != 0)
            return false;
    }
    // The target is made absolute against the working directory; a relative one would be resolved
    // from dosdevices instead.
    return MakeLink(QDir::cleanPath(QDir(hostFolder).absolutePath()), entry);
}

}  // namespace platform::dosfs
