/*
 * Appends little-endian integers and UTF-16 text to a byte array, and reads such data back through
 * a bounds-checked window on one. Offsets count from the window's start, and a read that does not
 * fit gives nothing. A part is a smaller window on the same array, so reads through it stop at its
 * own end.
 */
#include "platform/shelllink/link_bytes.h"

#include "platform/dosfs/dosfs.h"

namespace platform::shelllink::detail {

// Low byte first: 0x1234 is appended as 34 12.
void AppendU16(QByteArray& out, std::uint16_t value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

void AppendU32(QByteArray& out, std::uint32_t value) {
    AppendU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    AppendU16(out, static_cast<std::uint16_t>(value >> 16));
}

// Writes neither a length nor a terminator.
void AppendUtf16(QByteArray& out, const QString& text) {
    for (QChar c : text)
        AppendU16(out, c.unicode());
}

// Keeps a pointer and no copy, so the array must outlive the view and its parts.
ByteView::ByteView(const QByteArray& bytes, qsizetype begin, qsizetype end)
    : bytes_(&bytes), begin_(begin), end_(end) {}

bool ByteView::Holds(std::uint64_t offset, std::uint64_t length) const {
    const auto size = static_cast<std::uint64_t>(end_ - begin_);
    // Subtracts instead of adding, because a sum could wrap: with size 10, offset 8 and length
    // 2^64 - 4 it would come to 4 and pass, while length <= 2 fails.
    return offset <= size && length <= size - offset;
}

// Unchecked: the caller must have passed Holds for this offset. The unsigned result keeps bytes
// from 0x80 up from turning negative in u16's shifts.
unsigned char ByteView::At(std::uint64_t offset) const {
    return static_cast<unsigned char>((*bytes_)[begin_ + static_cast<qsizetype>(offset)]);
}

std::optional<ByteView> ByteView::part(std::uint64_t offset, std::uint64_t length) const {
    if (!Holds(offset, length))
        return std::nullopt;
    const qsizetype begin = begin_ + static_cast<qsizetype>(offset);
    return ByteView(*bytes_, begin, begin + static_cast<qsizetype>(length));
}

std::optional<std::uint16_t> ByteView::u16(std::uint64_t offset) const {
    if (!Holds(offset, 2))
        return std::nullopt;
    return static_cast<std::uint16_t>(At(offset) | (At(offset + 1) << 8));
}

std::optional<std::uint32_t> ByteView::u32(std::uint64_t offset) const {
    const auto low = u16(offset);
    const auto high = u16(offset + 2);
    if (!low || !high)
        return std::nullopt;
    return static_cast<std::uint32_t>(*low) | (static_cast<std::uint32_t>(*high) << 16);
}

bool ByteView::equals(std::uint64_t offset, const QByteArray& expected) const {
    if (!Holds(offset, static_cast<std::uint64_t>(expected.size())))
        return false;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (At(offset + static_cast<std::uint64_t>(i)) != static_cast<unsigned char>(expected[i]))
            return false;
    }
    return true;
}

// The terminator must lie inside the window; text that runs to its end without one gives nothing.
std::optional<QString> ByteView::ansiZ(std::uint64_t offset) const {
    for (std::uint64_t end = offset; Holds(end, 1); ++end) {
        if (At(end) == 0)
            return ansi(offset, end - offset);
    }
    return std::nullopt;
}

std::optional<QString> ByteView::utf16Z(std::uint64_t offset) const {
    // Steps by whole units, so in 41 00 00 01 the two middle zeros, which belong to different
    // units, do not end the text.
    for (std::uint64_t end = offset; Holds(end, 2); end += 2) {
        if (At(end) == 0 && At(end + 1) == 0)
            return utf16(offset, (end - offset) / 2);
    }
    return std::nullopt;
}

std::optional<QString> ByteView::ansi(std::uint64_t offset, std::uint64_t count) const {
    if (!Holds(offset, count))
        return std::nullopt;
    return dosfs::FromAnsi(bytes_->mid(begin_ + static_cast<qsizetype>(offset), static_cast<qsizetype>(count)));
}

std::optional<QString> ByteView::utf16(std::uint64_t offset, std::uint64_t count) const {
    // Comparing with half the size first keeps count * 2 from overflowing: a count of 2^63 would
    // double to 0 and pass Holds.
    if (count > (static_cast<std::uint64_t>(size()) / 2) || !Holds(offset, count * 2))
        return std::nullopt;
    QString text;
    text.reserve(static_cast<qsizetype>(count));
    for (std::uint64_t i = 0; i < count; ++i)
        text.append(QChar(static_cast<char16_t>(*u16(offset + 2 * i))));
    return text;
}

}  // namespace platform::shelllink::detail
