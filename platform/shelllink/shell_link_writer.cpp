// Writes a link as the desktop's own shell writes one that has no item list: the header, a
// LinkInfo with the volume and the local base path, and the strings in UTF-16.

#include "platform/shelllink/link_bytes.h"
#include "platform/shelllink/link_format.h"
#include "platform/shelllink/shell_link.h"

#include "platform/dosfs/dosfs.h"

#include <limits>

namespace platform::shelllink {

using namespace detail;

namespace {

bool IsFullDosPath(const QString& path) {
    return path.size() >= 3 && path[0].isLetter() && path[1] == QLatin1Char(':') &&
           path[2] == QLatin1Char('\\');
}

// The code page form of a path; a character it lacks becomes "?", and the UTF-16 copy of the
// path then carries the real name.
QByteArray LossyAnsi(const QString& text) {
    QByteArray out;
    for (QChar c : text) {
        const auto byte = dosfs::ToAnsi(QString(c));
        out.append(byte ? *byte : QByteArray("?"));
    }
    return out;
}

QByteArray VolumeId(QChar drive) {
    const QChar letter = drive.toLower();
    const bool floppy = letter == QLatin1Char('a') || letter == QLatin1Char('b');
    QByteArray volume;
    AppendU32(volume, kVolumeIdHeaderSize + 1);  // with the empty label
    AppendU32(volume, floppy ? kDriveRemovable : kDriveFixed);
    AppendU32(volume, 0);                    // serial number: unknown
    AppendU32(volume, kVolumeIdHeaderSize);  // label right after these fields
    volume.append('\0');
    return volume;
}

QByteArray LinkInfo(const QString& target) {
    const bool unicode = !dosfs::FitsAnsi(target);
    const std::uint32_t headerSize = unicode ? kLinkInfoHeaderSizeUnicode : kLinkInfoHeaderSize;
    const QByteArray volume = VolumeId(target[0]);
    const QByteArray basePath = LossyAnsi(target) + '\0';
    const QByteArray suffix("\0", 1);

    const std::uint32_t volumeOffset = headerSize;
    const std::uint32_t basePathOffset = volumeOffset + volume.size();
    const std::uint32_t suffixOffset = basePathOffset + basePath.size();
    QByteArray unicodeTail;
    if (unicode) {
        AppendUtf16(unicodeTail, target);
        AppendU16(unicodeTail, 0);
        AppendU16(unicodeTail, 0);  // the empty suffix
    }
    const std::uint32_t basePathUnicodeOffset = suffixOffset + suffix.size();
    const std::uint32_t suffixUnicodeOffset = basePathUnicodeOffset + (target.size() + 1) * 2;
    const std::uint32_t size = suffixOffset + suffix.size() + unicodeTail.size();

    QByteArray info;
    AppendU32(info, size);
    AppendU32(info, headerSize);
    AppendU32(info, kVolumeIdAndLocalBasePath);
    AppendU32(info, volumeOffset);
    AppendU32(info, basePathOffset);
    AppendU32(info, 0);  // no network location
    AppendU32(info, suffixOffset);
    if (unicode) {
        AppendU32(info, basePathUnicodeOffset);
        AppendU32(info, suffixUnicodeOffset);
    }
    info += volume + basePath + suffix + unicodeTail;
    return info;
}

QByteArray StringData(const QString& text) {
    QByteArray out;
    AppendU16(out, static_cast<std::uint16_t>(text.size()));
    AppendUtf16(out, text);
    return out;
}

QByteArray Header(std::uint32_t flags) {
    QByteArray header;
    AppendU32(header, kHeaderSize);
    header += LinkClsid();
    AppendU32(header, flags);
    AppendU32(header, 0);                 // target attributes: not known when the link is made
    header.append(QByteArray(24, '\0'));  // creation, access and write times: unknown
    AppendU32(header, 0);                 // target size
    AppendU32(header, 0);                 // icon index
    AppendU32(header, kShowNormal);
    AppendU16(header, 0);                 // no hot key
    header.append(QByteArray(10, '\0'));  // reserved
    return header;
}

}  // namespace

QByteArray WriteShellLink(const ShellLink& link) {
    constexpr auto kLongest = std::numeric_limits<std::uint16_t>::max();
    for (const QString* text : {&link.target, &link.relativePath, &link.workingFolder, &link.arguments}) {
        if (text->size() > kLongest)
            return {};  // the format counts characters in 16 bits
    }
    if (link.target.contains(QChar(0)))
        return {};  // the base path ends at its first zero

    std::uint32_t flags = IsUnicode;
    const bool hasTarget = IsFullDosPath(link.target);
    if (hasTarget)
        flags |= HasLinkInfo;
    if (!link.relativePath.isEmpty())
        flags |= HasRelativePath;
    if (!link.workingFolder.isEmpty())
        flags |= HasWorkingDir;
    if (!link.arguments.isEmpty())
        flags |= HasArguments;

    QByteArray bytes = Header(flags);
    if (hasTarget)
        bytes += LinkInfo(link.target);
    if (flags & HasRelativePath)
        bytes += StringData(link.relativePath);
    if (flags & HasWorkingDir)
        bytes += StringData(link.workingFolder);
    if (flags & HasArguments)
        bytes += StringData(link.arguments);
    AppendU32(bytes, 0);  // terminal block: no extra data
    return bytes;
}

}  // namespace platform::shelllink
