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

unsigned parseAttributeText(QByteArray text) {
    while (text.endsWith('\0'))
        text.chop(1);
    if (!text.startsWith("0x") && !text.startsWith("0X"))
        return Normal;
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
std::pair<int, unsigned> getExtendedAttribute(const QString& hostPath) {
    char buffer[64];
    const ssize_t size = ::getxattr(hostBytes(hostPath).constData(), kAttributeName, buffer, sizeof buffer);
    if (size < 0)
        return {errno, Normal};
    return {0, parseAttributeText(QByteArray(buffer, size))};
}

int removeExtendedAttribute(const QString& hostPath) {
    if (::removexattr(hostBytes(hostPath).constData(), kAttributeName) == 0 || errno == ENODATA)
        return 0;
    return errno;
}

// ---- sidecar -------------------------------------------------------------------------------

using SidecarMap = QHash<QByteArray, unsigned>;

QString sidecarPath(const QString& hostFolder) { return hostJoin(hostFolder, sidecarName()); }

// Names may hold anything but "/" and NUL on the host: keep each on one line.
QByteArray escapeName(const QByteArray& name) {
    QByteArray out = name;
    out.replace("%", "%25").replace("\n", "%0A").replace("\r", "%0D");
    return out;
}

SidecarMap loadSidecar(const QString& hostFolder) {
    SidecarMap map;
    QFile file(sidecarPath(hostFolder));
    if (!file.open(QIODevice::ReadOnly))
        return map;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space <= 0)
            continue;
        const unsigned bits = parseAttributeText(line.left(space));
        const QByteArray name = QByteArray::fromPercentEncoding(line.mid(space + 1));
        if (bits != Normal && !name.isEmpty())
            map.insert(name, bits);
    }
    return map;
}

bool saveSidecar(const QString& hostFolder, const SidecarMap& map) {
    if (map.isEmpty()) {
        const QByteArray path = hostBytes(sidecarPath(hostFolder));
        return ::unlink(path.constData()) == 0 || errno == ENOENT;
    }
    QList<QByteArray> names = map.keys();
    std::sort(names.begin(), names.end());
    QByteArray text;
    for (const QByteArray& name : names)
        text += "0x" + QByteArray::number(map.value(name), 16) + ' ' + escapeName(name) + '\n';
    ReplacementFile file(hostFolder);
    return file.write(text.constData(), text.size()) && file.commit(sidecarPath(hostFolder));
}

unsigned readSidecar(const QString& hostPath) {
    return loadSidecar(hostParent(hostPath)).value(hostBytes(hostName(hostPath)), Normal);
}

bool writeSidecar(const QString& hostPath, unsigned bits) {
    const QString folder = hostParent(hostPath);
    const QByteArray name = hostBytes(hostName(hostPath));
    SidecarMap map = loadSidecar(folder);
    if (map.value(name, Normal) == bits)
        return true;
    if (bits == Normal)
        map.remove(name);
    else
        map.insert(name, bits);
    return saveSidecar(folder, map);
}

}  // namespace

bool isUnsupported(int error) { return error == ENOTSUP || error == EOPNOTSUPP; }

QString sidecarName() { return QStringLiteral(".velmo-attributes"); }

bool isReservedName(const QString& name) {
    static const QString sidecar = sidecarName();
    return name.size() == sidecar.size() && name.compare(sidecar, Qt::CaseInsensitive) == 0;
}

bool probeExtendedAttributes(const QString& hostFolder) {
    ReplacementFile probe(hostFolder);
    if (!probe.isOpen())
        return true;  // nothing to learn here; a failing write falls back per folder
    return !isUnsupported(probe.setExtendedAttribute(Hidden));
}

int setExtendedAttributeOf(int fd, unsigned bits) {
    if (bits == Normal)
        return ::fremovexattr(fd, kAttributeName) == 0 || errno == ENODATA ? 0 : errno;
    const QByteArray text = "0x" + QByteArray::number(bits, 16);
    return ::fsetxattr(fd, kAttributeName, text.constData(), text.size(), 0) == 0 ? 0 : errno;
}

int setExtendedAttribute(const QString& hostPath, unsigned bits) {
    if (bits == Normal)
        return removeExtendedAttribute(hostPath);
    const QByteArray text = "0x" + QByteArray::number(bits, 16);
    if (::setxattr(hostBytes(hostPath).constData(), kAttributeName, text.constData(), text.size(), 0) == 0)
        return 0;
    return errno;
}

unsigned readStored(AttributeStore store, const QString& hostPath) {
    if (store == AttributeStore::Sidecar)
        return readSidecar(hostPath);
    const auto [error, bits] = getExtendedAttribute(hostPath);
    if (isUnsupported(error))
        return readSidecar(hostPath);
    return bits;
}

bool writeStored(AttributeStore store, const QString& hostPath, unsigned bits) {
    bits &= kStoredBits;
    if (store == AttributeStore::Sidecar)
        return writeSidecar(hostPath, bits);
    const int error = setExtendedAttribute(hostPath, bits);
    if (isUnsupported(error))
        return writeSidecar(hostPath, bits);
    return error == 0;
}

bool sidecarHolds(const QString& hostPath) {
    const QString folder = hostParent(hostPath);
    if (!hostEntryPresent(sidecarPath(folder)))
        return false;
    return loadSidecar(folder).contains(hostBytes(hostName(hostPath)));
}

void forgetStored(const QString& hostPath) {
    if (sidecarHolds(hostPath))
        writeSidecar(hostPath, Normal);
}

FolderAttributes::FolderAttributes(AttributeStore store, const QString& hostFolder)
    : store_(store), folder_(hostFolder) {
    if (hostEntryPresent(sidecarPath(hostFolder)))
        sidecar_ = loadSidecar(hostFolder);
}

unsigned FolderAttributes::of(const QString& name) const {
    if (store_ != AttributeStore::Sidecar) {
        const auto [error, bits] = getExtendedAttribute(hostJoin(folder_, name));
        if (!isUnsupported(error))
            return bits;
    }
    return sidecar_.value(hostBytes(name), Normal);
}

}  // namespace detail

}  // namespace platform::dosfs
