#pragma once
// The frames of sway's IPC socket: "i3-ipc", the payload's length and the message type (both
// 32 bits, in the host's byte order), then the payload. Events carry the type's high bit.

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace platform::desktop {

inline constexpr std::uint32_t SwayEventBit = 0x80000000u;
// sway's answer is a few kilobytes for a desktop full of windows; far more is not sway's.
inline constexpr std::uint32_t LongestSwayPayload = 16 * 1024 * 1024;

struct SwayFrame {
    std::uint32_t type = 0;
    QByteArray payload;

    bool isEvent() const { return (type & SwayEventBit) != 0; }
    bool operator==(const SwayFrame&) const = default;
};

// The bytes of one frame.
QByteArray SwayFrameBytes(std::uint32_t type, const QByteArray& payload);

// Takes frames out of the bytes as they arrive, in pieces of any size.
class SwayFrameReader {
public:
    void append(const QByteArray& bytes);
    // The next whole frame; nothing while one is incomplete, and nothing ever again once the
    // bytes are no frames (a wrong start, a payload longer than sway sends).
    std::optional<SwayFrame> next();
    bool broken() const { return broken_; }

private:
    QByteArray pending_;
    bool broken_ = false;
};

}  // namespace platform::desktop
