// Attribute bits kept on the host: the user.DOSATTRIB extended attribute as the text "0x%x"
// (the form Wine and Samba read), or, where the host file system has no user extended
// attributes, one sidecar file per folder that lists "0x<bits> <name>" lines.

#include "platform/dosfs/host.h"

#include <QFile>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform::dosfs {

namespace detail {

unsigned ParseAttributeText(QByteArray text) {
    // Trailing NULs, as from a writer that stores the string's terminator, are not part of the
    // text.
    while (text.endsWith('\0'))
        text.chop(1);
    if (!text.startsWith("0x") && !text.startsWith("0X"))
        return Normal;
    // The digits end at the first other character: "0x22 x" stops at 4 and leaves "22", so 0x22.
    // With no digits, or a number too large for unsigned, toUInt fails and the result is Normal.
    qsizetype end = 2;
    while (end < text.size() && std::isxdigit(static_cast<unsigned char>(text[end])))
        ++end;
    bool ok = false;
    const unsigned value = text.mid(2, end - 2).toUInt(&ok, 16);
    return ok ? value & kStoredBits : Normal;
}

namespace {

constexpr const char* kAttributeName = "user.DOSATTRIB";

// 0 and the bits, or errno (ENODATA for "nothing stored").
std::pair<int, unsigned> GetExtendedAttribute(const QString& hostPath) {
    char buffer[64];
    const ssize_t size = ::getxattr(HostBytes(hostPath).constData(), kAttributeName, buffer, sizeof buffer);
    if (size < 0)
        return {errno, Normal};
    return {0, ParseAttributeText(QByteArray(buffer, size))};
}

int RemoveExtendedAttribute(const QString& hostPath) {
    // ENODATA means there was nothing to remove, which is the state asked for.
    if (::removexattr(HostBytes(hostPath).constData(), kAttributeName) == 0 || errno == ENODATA)
        return 0;
    return errno;
}

// ---- sidecar -------------------------------------------------------------------------------

using SidecarMap = QHash<QByteArray, unsigned>;

QString SidecarPath(const QString& hostFolder) { return HostJoin(hostFolder, SidecarName()); }

// Names may hold anything but "/" and NUL on the host: keep each on one line.
QByteArray EscapeName(const QByteArray& name) {
    QByteArray out = name;
    // The percent sign goes first, or the one in a fresh "%0A" would be escaped again and a
    // newline would be stored as "%250A".
    out.replace("%", "%25").replace("\n", "%0A").replace("\r", "%0D");
    return out;
}

SidecarMap LoadSidecar(const QString& hostFolder) {
    SidecarMap map;
    QFile file(SidecarPath(hostFolder));
    // A folder without a sidecar gives an empty map, in which each name reads as Normal.
    if (!file.open(QIODevice::ReadOnly))
        return map;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Only the first space separates, so names may hold spaces: "0x2 my file" gives 0x2 and
        // "my file". The empty piece after the last newline has no space and is skipped.
        const qsizetype space = line.indexOf(' ');
        if (space <= 0)
            continue;
        const unsigned bits = ParseAttributeText(line.left(space));
        const QByteArray name = QByteArray::fromPercentEncoding(line.mid(space + 1));
        // Normal is never kept in the map: a name that is not listed means just that.
        if (bits != Normal && !name.isEmpty())
            map.insert(name, bits);
    }
    return map;
}

bool SaveSidecar(const QString& hostFolder, const SidecarMap& map) {
    // When the last entry goes, the file goes too; one that is already gone counts as success.
    if (map.isEmpty()) {
        const QByteArray path = HostBytes(SidecarPath(hostFolder));
        return ::unlink(path.constData()) == 0 || errno == ENOENT;
    }
    QList<QByteArray> names = map.keys();
    // A hash has no fixed order; sorting gives the same map the same text each time.
    std::sort(names.begin(), names.end());
    QByteArray text;
    for (const QByteArray& name : names)
        text += "0x" + QByteArray::number(map.value(name), 16) + ' ' + EscapeName(name) + '\n';
    ReplacementFile file(hostFolder);
    // The commit is tried only once the whole text is written, and a failure of either step is
    // reported.
    return file.write(text.constData(), text.size()) && file.commit(SidecarPath(hostFolder));
}

unsigned ReadSidecar(const QString& hostPath) {
    return LoadSidecar(HostParent(hostPath)).value(HostBytes(HostName(hostPath)), Normal);
}

bool WriteSidecar(const QString& hostPath, unsigned bits) {
    const QString folder = HostParent(hostPath);
    const QByteArray name = HostBytes(HostName(hostPath));
    SidecarMap map = LoadSidecar(folder);
    // Spares the rewrite when nothing changes, and keeps Normal on an unlisted name from touching
    // the disk.
    if (map.value(name, Normal) == bits)
        return true;
    if (bits == Normal)
        map.remove(name);
    else
        map.insert(name, bits);
    return SaveSidecar(folder, map);
}

}  // namespace

// The two codes are one number on Linux but may differ on other systems. This is the error that
// sends reads and writes to the sidecar.
bool IsUnsupported(int error) { return error == ENOTSUP || error == EOPNOTSUPP; }

QString SidecarName() { return QStringLiteral(".velmo-attributes"); }

bool IsReservedName(const QString& name) {
    static const QString sidecar = SidecarName();
    // DOS names match without regard to case, so each spelling of the name has to be reserved.
    // Comparing the lengths first settles names of another length without folding case.
    return name.size() == sidecar.size() && name.compare(sidecar, Qt::CaseInsensitive) == 0;
}

bool ProbeExtendedAttributes(const QString& hostFolder) {
    ReplacementFile probe(hostFolder);
    if (!probe.isOpen())
        return true;  // nothing to learn here; a failing write falls back per folder
    // Only a plain "not supported" rules extended attributes out; another error, such as a full
    // disk, says nothing about the file system. The probe file is never committed.
    return !IsUnsupported(probe.setExtendedAttribute(Hidden));
}

// The counterpart of SetExtendedAttribute for a file already open. Both return 0 or errno and
// store Normal as no attribute at all; Hidden with Archive becomes "0x22".
int SetExtendedAttributeOf(int fd, unsigned bits) {
    if (bits == Normal)
        return ::fremovexattr(fd, kAttributeName) == 0 || errno == ENODATA ? 0 : errno;
    const QByteArray text = "0x" + QByteArray::number(bits, 16);
    return ::fsetxattr(fd, kAttributeName, text.constData(), text.size(), 0) == 0 ? 0 : errno;
}

int SetExtendedAttribute(const QString& hostPath, unsigned bits) {
    if (bits == Normal)
        return RemoveExtendedAttribute(hostPath);
    const QByteArray text = "0x" + QByteArray::number(bits, 16);
    if (::setxattr(HostBytes(hostPath).constData(), kAttributeName, text.constData(), text.size(), 0) == 0)
        return 0;
    return errno;
}

unsigned ReadStored(AttributeStore store, const QString& hostPath) {
    if (store == AttributeStore::Sidecar)
        return ReadSidecar(hostPath);
    const auto [error, bits] = GetExtendedAttribute(hostPath);
    // The store is chosen for the whole prefix, but a folder in it may lie on a file system
    // without such attributes, so the fallback is decided for each path.
    if (IsUnsupported(error))
        return ReadSidecar(hostPath);
    return bits;
}

bool WriteStored(AttributeStore store, const QString& hostPath, unsigned bits) {
    // The same mask as in ParseAttributeText, so that what is written reads back unchanged.
    bits &= kStoredBits;
    if (store == AttributeStore::Sidecar)
        return WriteSidecar(hostPath, bits);
    const int error = SetExtendedAttribute(hostPath, bits);
    // The same rule as in ReadStored: the two must agree, or bits would be written where no read
    // looks for them.
    if (IsUnsupported(error))
        return WriteSidecar(hostPath, bits);
    return error == 0;
}

bool SidecarHolds(const QString& hostPath) {
    const QString folder = HostParent(hostPath);
    if (!HostEntryPresent(SidecarPath(folder)))
        return false;
    return LoadSidecar(folder).contains(HostBytes(HostName(hostPath)));
}

// Drops the sidecar line of an entry, which a later entry of the same name would otherwise take
// over. An extended attribute needs no such step, as it belongs to the file itself.
void ForgetStored(const QString& hostPath) {
    if (SidecarHolds(hostPath))
        WriteSidecar(hostPath, Normal);
}

FolderAttributes::FolderAttributes(AttributeStore store, const QString& hostFolder)
    : store_(store), folder_(hostFolder) {
    // Loaded once for the whole listing, where ReadStored would parse the file again for each
    // name, and whatever the store, since of() may fall back to it. Later changes to the sidecar
    // do not show here.
    if (HostEntryPresent(SidecarPath(hostFolder)))
        sidecar_ = LoadSidecar(hostFolder);
}

unsigned FolderAttributes::of(const QString& name) const {
    if (store_ != AttributeStore::Sidecar) {
        const auto [error, bits] = GetExtendedAttribute(HostJoin(folder_, name));
        // Nothing stored is an answer too: it gives Normal and does not lead on to the sidecar.
        if (!IsUnsupported(error))
            return bits;
    }
    return sidecar_.value(HostBytes(name), Normal);
}

}  // namespace detail

}  // namespace platform::dosfs
