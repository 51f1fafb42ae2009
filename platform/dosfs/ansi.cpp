// Windows-1252, the 8-bit code page of the data files. Our own table so that the five bytes
// the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) still go both ways, as the
// C1 control characters of the same value.

#include "platform/dosfs/dosfs.h"

#include <array>

namespace platform::dosfs {

namespace {

constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

std::optional<char> AnsiByte(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == unit)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QByteArray> ToAnsi(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const auto byte = AnsiByte(c.unicode());
        if (!byte)
            return std::nullopt;
        out.append(*byte);
    }
    return out;
}

QString FromAnsi(const QByteArray& bytes) {
    // The code page is Latin-1 but for 0x80 to 0x9F; whole databases are read on keystrokes.
    QString out = QString::fromLatin1(bytes);
    bool highControls = false;  // a plain loop, so that the compiler can vectorise it
    for (char b : bytes)
        highControls |= (static_cast<unsigned char>(b) & 0xE0) == 0x80;
    for (qsizetype i = 0; highControls && i < bytes.size(); ++i) {
        const auto value = static_cast<unsigned char>(bytes[i]);
        if (value >= 0x80 && value < 0xA0)
            out[i] = QChar(kHighControlRange[value - 0x80]);
    }
    return out;
}

bool FitsAnsi(const QString& text) {
    for (QChar c : text) {
        if (!AnsiByte(c.unicode()))
            return false;
    }
    return true;
}

}  // namespace platform::dosfs
