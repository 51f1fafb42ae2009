#pragma once
// Field values of the shell link binary format that the writer and the reader share.

#include <QByteArray>

#include <cstdint>

namespace platform::shelllink::detail {

constexpr std::uint32_t kHeaderSize = 0x4C;
// 00021401-0000-0000-C000-000000000046 as stored: the first three groups little-endian.
inline QByteArray LinkClsid() {
    return QByteArray("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);
}

// Offsets in the header.
constexpr std::uint32_t kClsidOffset = 0x04;
constexpr std::uint32_t kLinkFlagsOffset = 0x14;
constexpr std::uint32_t kShowCommandOffset = 0x3C;

// LinkFlags.
enum LinkFlag : std::uint32_t {
    HasLinkTargetIdList = 0x01,
    HasLinkInfo = 0x02,
    HasName = 0x04,
    HasRelativePath = 0x08,
    HasWorkingDir = 0x10,
    HasArguments = 0x20,
    HasIconLocation = 0x40,
    IsUnicode = 0x80,
};

// LinkInfo.
constexpr std::uint32_t kLinkInfoHeaderSize = 0x1C;         // without the Unicode offsets
constexpr std::uint32_t kLinkInfoHeaderSizeUnicode = 0x24;  // with them
constexpr std::uint32_t kVolumeIdAndLocalBasePath = 0x01;
constexpr std::uint32_t kVolumeIdHeaderSize = 0x10;

constexpr std::uint32_t kShowNormal = 1;
constexpr std::uint32_t kDriveRemovable = 2;
constexpr std::uint32_t kDriveFixed = 3;

}  // namespace platform::shelllink::detail
