#include "platform/desktop/sway_frames.h"

#include <cstring>

namespace platform::desktop {

namespace {

constexpr char Magic[] = "i3-ipc";
constexpr qsizetype MagicBytes = sizeof Magic - 1;
constexpr qsizetype HeaderBytes = MagicBytes + 8;

std::uint32_t WordAt(const QByteArray& bytes, qsizetype at) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.constData() + at, sizeof word);
    return word;
}

}  // namespace

QByteArray SwayFrameBytes(std::uint32_t type, const QByteArray& payload) {
    QByteArray frame(Magic, MagicBytes);
    const auto length = static_cast<std::uint32_t>(payload.size());
    frame.append(reinterpret_cast<const char*>(&length), sizeof length);
    frame.append(reinterpret_cast<const char*>(&type), sizeof type);
    return frame + payload;
}

void SwayFrameReader::append(const QByteArray& bytes) {
    if (!broken_)
        pending_ += bytes;
}

std::optional<SwayFrame> SwayFrameReader::next() {
    if (broken_)
        return std::nullopt;
    // A wrong start is told as soon as its first bytes are in.
    const qsizetype known = std::min(pending_.size(), MagicBytes);
    if (std::memcmp(pending_.constData(), Magic, static_cast<std::size_t>(known)) != 0) {
        broken_ = true;
        pending_.clear();
        return std::nullopt;
    }
    if (pending_.size() < HeaderBytes)
        return std::nullopt;
    const std::uint32_t length = WordAt(pending_, MagicBytes);
    if (length > LongestSwayPayload) {
        broken_ = true;
        pending_.clear();
        return std::nullopt;
    }
    if (pending_.size() - HeaderBytes < static_cast<qsizetype>(length))
        return std::nullopt;
    SwayFrame frame{WordAt(pending_, MagicBytes + 4), pending_.mid(HeaderBytes, length)};
    pending_.remove(0, HeaderBytes + length);
    return frame;
}

}  // namespace platform::desktop
