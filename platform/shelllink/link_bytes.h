#pragma once
// Little-endian fields of the link format: appended to a buffer, or read at an offset with
// every read checked against the end, so damaged bytes never lead past it.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace platform::shelllink::detail {

void AppendU16(QByteArray& out, std::uint16_t value);
void AppendU32(QByteArray& out, std::uint32_t value);
void AppendUtf16(QByteArray& out, const QString& text);  // no terminator

// A view of bytes[begin, end) that only ever reads inside it.
class ByteView {
public:
    explicit ByteView(const QByteArray& bytes) : ByteView(bytes, 0, bytes.size()) {}
    ByteView(const QByteArray& bytes, qsizetype begin, qsizetype end);

    qsizetype size() const { return end_ - begin_; }
    // The part [offset, offset + length) of this view, when it lies inside.
    std::optional<ByteView> part(std::uint64_t offset, std::uint64_t length) const;
    std::optional<std::uint16_t> u16(std::uint64_t offset) const;
    std::optional<std::uint32_t> u32(std::uint64_t offset) const;
    bool equals(std::uint64_t offset, const QByteArray& expected) const;
    // Strings that end at a terminator inside the view: 8-bit (Windows-1252) or UTF-16.
    std::optional<QString> ansiZ(std::uint64_t offset) const;
    std::optional<QString> utf16Z(std::uint64_t offset) const;
    // count characters at offset, no terminator.
    std::optional<QString> ansi(std::uint64_t offset, std::uint64_t count) const;
    std::optional<QString> utf16(std::uint64_t offset, std::uint64_t count) const;

private:
    bool Holds(std::uint64_t offset, std::uint64_t length) const;
    unsigned char At(std::uint64_t offset) const;

    const QByteArray* bytes_;
    qsizetype begin_;
    qsizetype end_;
};

}  // namespace platform::shelllink::detail
