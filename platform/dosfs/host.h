#pragma once
// Private helpers of the DOS file system: host paths, the attribute store and the pieces of
// a DOS path. Not part of the library's interface.

#include "platform/dosfs/dosfs.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::dosfs::detail {

// ---- host file system ------------------------------------------------------------------------
QByteArray HostBytes(const QString& hostPath);  // UTF-8, as the host stores names
bool HostIsFolder(const QString& hostPath);     // follows symlinks
bool HostIsFile(const QString& hostPath);       // a regular file, following symlinks
bool HostEntryPresent(const QString& hostPath); // anything there, a dangling symlink too
QString HostParent(const QString& hostPath);
QString HostName(const QString& hostPath);
QString HostJoin(const QString& folder, const QString& name);
void SyncFolder(const QString& hostFolder);      // makes a rename in it durable

// Names in a host folder that DOS can see: not the attribute sidecar, not ".", "..", nothing
// with a backslash (a DOS path could not name it). Files and folders only. Nothing when the
// path is no folder; an empty list for a folder that cannot be listed.
struct HostEntry {
    QString name;
    bool folder;
};
std::optional<QList<HostEntry>> HostFolderEntries(const QString& hostFolder);

// Directory order: alphabetical without regard to case; names that differ only in case
// (possible on the host) in a fixed order.
bool ComesBeforeInDirectoryOrder(const QString& a, const QString& b);

// ---- the pieces of a full DOS path ---------------------------------------------------------
struct DosPath {
    QChar drive;          // lower case
    QStringList parts;    // below the root
};
DosPath SplitAbsolute(const QString& absoluteDosPath);

// ---- attributes ----------------------------------------------------------------------------
// Name of the per-folder file that keeps attributes where the host has no extended ones.
QString SidecarName();
bool IsReservedName(const QString& name);  // the sidecar's name, in any case

// The bits of a stored attribute text ("0x22", trailing NULs allowed); Normal for anything
// else. Only the bits the store keeps come back.
unsigned ParseAttributeText(QByteArray text);

// Whether files in this folder can carry user extended attributes.
bool ProbeExtendedAttributes(const QString& hostFolder);

constexpr unsigned kStoredBits = ReadOnly | Hidden | System | Archive;

// The stored attribute bits of one entry (Normal when none are stored).
unsigned ReadStored(AttributeStore store, const QString& hostPath);
// Stores the bits (Normal removes what was stored).
bool WriteStored(AttributeStore store, const QString& hostPath, unsigned bits);
// The entry is gone or moved: drops what a sidecar kept for it.
void ForgetStored(const QString& hostPath);
// Whether a sidecar keeps something for this entry.
bool SidecarHolds(const QString& hostPath);

// Extended attribute only: 0 on success, else errno.
bool IsUnsupported(int error);  // the host file system keeps no user extended attributes
int SetExtendedAttribute(const QString& hostPath, unsigned bits);
int SetExtendedAttributeOf(int fd, unsigned bits);

// Attributes of all entries of one folder, read once for a listing.
class FolderAttributes {
public:
    FolderAttributes(AttributeStore store, const QString& hostFolder);
    unsigned of(const QString& name) const;  // stored bits

private:
    AttributeStore store_;
    QString folder_;
    QHash<QByteArray, unsigned> sidecar_;
};

}  // namespace platform::dosfs::detail

namespace platform::dosfs::detail {

// A new file written beside its target and renamed over it when complete, so that readers
// see the old bytes or the new ones, never a part. It has no name until it is complete (where
// the host allows), so a program killed while writing leaves nothing behind; removed again
// unless committed.
class ReplacementFile {
public:
    explicit ReplacementFile(const QString& hostFolder);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    bool write(const char* data, qsizetype size);
    bool setMode(unsigned mode);  // host permission bits
    // The attribute bits in the file's extended attribute: 0, else errno.
    int setExtendedAttribute(unsigned bits);
    // Flushes to disk and renames over the target (which may exist).
    bool commit(const QString& targetHostPath);

private:
    void Discard();
    bool GiveName();
    QString folder_;
    QString path_;  // empty while the file has no name
    int fd_ = -1;
    bool ok_ = true;
};

}  // namespace platform::dosfs::detail
