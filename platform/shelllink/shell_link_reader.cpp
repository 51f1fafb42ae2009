// Reads a link from outside bytes: every offset and count is checked against the structure
// that holds it, and anything that does not fit makes the whole link unreadable.

#include "platform/shelllink/link_bytes.h"
#include "platform/shelllink/link_format.h"
#include "platform/shelllink/shell_link.h"

namespace platform::shelllink {

using namespace detail;

namespace {

// The local path of a LinkInfo: base path and suffix, in UTF-16 where the structure has it.
// Empty for a link to a network location only; nothing when the structure is damaged.
std::optional<QString> LinkInfoTarget(const ByteView& info) {
    const auto headerSize = info.u32(4);
    const auto flags = info.u32(8);
    const auto basePathOffset = info.u32(16);
    const auto suffixOffset = info.u32(24);
    if (!headerSize || !flags || !basePathOffset || !suffixOffset || *headerSize < kLinkInfoHeaderSize ||
        *headerSize > static_cast<std::uint32_t>(info.size()))
        return std::nullopt;
    if (!(*flags & kVolumeIdAndLocalBasePath))
        return QString();

    if (*headerSize >= kLinkInfoHeaderSizeUnicode) {
        const auto baseUnicode = info.utf16Z(*info.u32(28));
        const auto suffixUnicode = info.utf16Z(*info.u32(32));
        if (!baseUnicode || !suffixUnicode)
            return std::nullopt;
        return *baseUnicode + *suffixUnicode;
    }
    const auto base = info.ansiZ(*basePathOffset);
    const auto suffix = info.ansiZ(*suffixOffset);
    if (!base || !suffix)
        return std::nullopt;
    return *base + *suffix;
}

// One counted string of StringData at offset; moves offset past it.
std::optional<QString> CountedString(const ByteView& bytes, std::uint64_t& offset, bool unicode) {
    const auto count = bytes.u16(offset);
    if (!count)
        return std::nullopt;
    offset += 2;
    const auto text = unicode ? bytes.utf16(offset, *count) : bytes.ansi(offset, *count);
    if (text)
        offset += unicode ? 2u * *count : *count;
    return text;
}

}  // namespace

std::optional<ShellLink> ReadShellLink(const QByteArray& raw) {
    const ByteView bytes(raw);
    const auto headerSize = bytes.u32(0);
    const auto flags = bytes.u32(kLinkFlagsOffset);
    if (!headerSize || *headerSize != kHeaderSize || !flags || !bytes.equals(kClsidOffset, LinkClsid()))
        return std::nullopt;

    std::uint64_t offset = kHeaderSize;
    if (*flags & HasLinkTargetIdList) {
        const auto listSize = bytes.u16(offset);
        if (!listSize || !bytes.part(offset + 2, *listSize))
            return std::nullopt;
        offset += 2 + *listSize;
    }

    ShellLink link;
    if (*flags & HasLinkInfo) {
        const auto infoSize = bytes.u32(offset);
        const auto info = infoSize ? bytes.part(offset, *infoSize) : std::nullopt;
        const auto target = info ? LinkInfoTarget(*info) : std::nullopt;
        if (!target)
            return std::nullopt;
        link.target = *target;
        offset += *infoSize;
    }

    const bool unicode = *flags & IsUnicode;
    struct Field {
        LinkFlag flag;
        QString* into;
    };
    QString name;
    QString iconLocation;
    const Field fields[] = {{HasName, &name},
                            {HasRelativePath, &link.relativePath},
                            {HasWorkingDir, &link.workingFolder},
                            {HasArguments, &link.arguments},
                            {HasIconLocation, &iconLocation}};
    for (const Field& field : fields) {
        if (!(*flags & field.flag))
            continue;
        const auto text = CountedString(bytes, offset, unicode);
        if (!text)
            return std::nullopt;
        *field.into = *text;
    }
    return link;
}

}  // namespace platform::shelllink
