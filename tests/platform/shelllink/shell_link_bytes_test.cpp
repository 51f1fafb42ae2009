// The link bytes against the published layout, written out here field by field.
#include "platform/shelllink/shell_link.h"
#include "tests/support/qstring_printer.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace platform::shelllink {

// Builds shell links from little-endian pieces and sets them against what WriteShellLink produces
// and what ReadShellLink makes of them. The helpers stack up: U16 and U32 feed the string, header
// and LinkInfo builders, whose results are joined with + in file order. Written links are checked
// at fixed offsets and read back, while hand-made and damaged bytes exercise the reader. The
// writer refuses with empty bytes, the reader with std::nullopt, which is not the same answer as
// an empty ShellLink. PrintTo has to stay in the namespace of ShellLink, because googletest finds
// it there by argument-dependent lookup.
void PrintTo(const ShellLink& link, std::ostream* os) {
    *os << "{target " << link.target.toStdString() << ", arguments " << link.arguments.toStdString()
        << ", working " << link.workingFolder.toStdString() << ", relative " << link.relativePath.toStdString()
        << "}";
}

namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(QByteArray(hex).replace(' ', "")); }

// Low byte first: 0x1234 becomes 34 12. Bits above the sixteenth are dropped by the conversion to
// char, so a text longer than 0xFFFF would get a wrong count here.
QByteArray U16(unsigned value) { return QByteArray(1, char(value & 0xFF)) + char(value >> 8); }
QByteArray U32(unsigned value) { return U16(value & 0xFFFF) + U16(value >> 16); }

// Works on UTF-16 code units and adds no terminator; a caller that needs one appends U16(0).
QByteArray Utf16(const QString& text) {
    QByteArray out;
    for (QChar c : text)
        out += U16(c.unicode());
    return out;
}

// The count is in code units, not bytes, and no zero follows: "a b" gives 03 00 and then six
// bytes.
QByteArray UnicodeString(const QString& text) { return U16(text.size()) + Utf16(text); }
QByteArray AnsiString(const QByteArray& text) { return U16(text.size()) + text; }

const QByteArray kClsid = Hex("01140200 00000000 C0000000 00000046");

// A header as the format lays it out, with the given LinkFlags.
QByteArray Header(unsigned flags) {
    // The pieces add up to the 0x4C bytes announced in the first field: 4 + 16 + 4 + 4 + 24 + 4 +
    // 4 + 4 + 2 + 10 = 76.
    return U32(0x4C) + kClsid + U32(flags) + U32(0) + QByteArray(24, '\0') + U32(0) + U32(0) + U32(1) +
           U16(0) + QByteArray(10, '\0');
}

// A LinkInfo with a volume and a local path (base path + common path suffix), 8-bit strings.
QByteArray AnsiLinkInfo(const QByteArray& basePath, const QByteArray& suffix) {
    // Four 32-bit fields and an empty label make 0x11 bytes, which is also the first field. The
    // label offset 0x10 points at the single zero at the end.
    const QByteArray volume = U32(0x11) + U32(3) + U32(0x1234ABCD) + U32(0x10) + QByteArray(1, '\0');
    const unsigned baseOffset = 0x1C + volume.size();
    // Offsets count from the start of the LinkInfo, and the 1 steps over the zero that ends the
    // base path. For "C:\test\" the base lies at 0x1C + 0x11 = 0x2D and the suffix at 0x2D + 8 + 1
    // = 0x36.
    const unsigned suffixOffset = baseOffset + basePath.size() + 1;
    const QByteArray body = volume + basePath + '\0' + suffix + '\0';
    return U32(0x1C + body.size()) + U32(0x1C) + U32(1) + U32(0x1C) + U32(baseOffset) + U32(0) +
           U32(suffixOffset) + body;
}

const ShellLink kVelmosLink{QStringLiteral("c:\\velmos\\velmos.exe"), QString(), QStringLiteral("c:\\velmos"),
                            QStringLiteral("..\\..\\..\\..\\velmos\\velmos.exe")};

TEST(ShellLinkBytes, TheStartUpLinkByteForByte) {
    const QByteArray header = Hex("4C000000"                                  // HeaderSize
                                  "01140200 00000000 C0000000 00000046"       // LinkCLSID
                                  "9A000000"  // LinkInfo, RelativePath, WorkingDir, Unicode
                                  "00000000"                                  // FileAttributes
                                  "00000000 00000000 00000000 00000000 00000000 00000000"  // times
                                  "00000000 00000000"                         // FileSize, IconIndex
                                  "01000000"                                  // SW_SHOWNORMAL
                                  "0000 0000 00000000 00000000");             // HotKey, reserved
    // The base path has 20 characters, so the suffix offset is 0x2D + 20 + 1 = 0x42. The suffix is
    // only its zero byte, which makes the whole LinkInfo 0x43 bytes long.
    const QByteArray linkInfo = Hex("43000000 1C000000 01000000"  // size, header size, local path
                                    "1C000000 2D000000 00000000 42000000"  // VolumeID, base, net, suffix
                                    "11000000 03000000 00000000 10000000 00")  // fixed drive, no label
                                + QByteArray("c:\\velmos\\velmos.exe") + '\0' + '\0';
    // The format fixes the order of the strings: the relative path comes before the working
    // folder, whatever the order of the members in ShellLink.
    const QByteArray strings = UnicodeString(kVelmosLink.relativePath) + UnicodeString(kVelmosLink.workingFolder);
    const QByteArray terminal = U32(0);

    EXPECT_EQ(WriteShellLink(kVelmosLink).toHex(' '), (header + linkInfo + strings + terminal).toHex(' '));
}

TEST(ShellLinkBytes, WhatIsWrittenReadsBack) {
    struct Case {
        const char* what;
        ShellLink link;
        QByteArray flags;  // LinkFlags as written
    };
    // A string that is empty loses its flag as well as its bytes. From the full 0xBA, leaving out
    // the arguments (0x20) gives 0x9A, and leaving out the relative path (0x08) too gives 0x92.
    // With no target the LinkInfo bit 0x02 goes as well, and just the Unicode bit 0x80 is left.
    const Case cases[] = {
        {"the start-up link", kVelmosLink, Hex("9A000000")},
        {"arguments and spaces",
         {"c:\\my programs\\velmo strell\\velmos.exe", "-x \"quoted\" 100%", "c:\\my programs\\velmo strell",
          ".\\velmos.exe"},
         Hex("BA000000")},
        {"another drive: no relative path", {"d:\\velmos.exe", {}, "d:\\", {}}, Hex("92000000")},
        {"Windows-1252 letters", {"c:\\caf\u00e9\\\u20ac.exe", {}, {}, {}}, Hex("82000000")},
        {"beyond the code page", {"c:\\\u4e2d\u6587\\\u0434.exe", "\u4e2d", "c:\\\u4e2d\u6587", {}},
         Hex("B2000000")},
        {"nothing at all", {}, Hex("80000000")},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = WriteShellLink(c.link);
        // LinkFlags stand at 0x14, behind the 4-byte size and the 16-byte class identifier.
        EXPECT_EQ(bytes.mid(0x14, 4).toHex(), c.flags.toHex()) << c.what;
        EXPECT_EQ(ReadShellLink(bytes), c.link) << c.what;
    }
}

TEST(ShellLinkBytes, PathsBeyondTheCodePageKeepAUnicodeCopy) {
    const QByteArray bytes = WriteShellLink({QStringLiteral("d:\\\u4e2d.exe"), {}, {}, {}});
    // Without an item list the LinkInfo follows the 0x4C header bytes directly.
    const QByteArray info = bytes.mid(0x4C);
    EXPECT_EQ(info.mid(4, 4), U32(0x24));  // LinkInfoHeaderSize with the Unicode offsets
    // The two extra offsets lengthen the LinkInfo header from 0x1C to 0x24, so the volume starts
    // there and the 8-bit path at 0x24 + 0x11 = 0x35.
    const QByteArray volume = info.mid(0x24, 0x11);
    EXPECT_EQ(volume, U32(0x11) + U32(3) + U32(0) + U32(0x10) + QByteArray(1, '\0'));
    EXPECT_EQ(info.mid(0x35, 8), QByteArray("d:\\?.exe"));  // the 8-bit copy, lossy
    // Reads just the low byte of the offset, which is enough while the LinkInfo is this short. The
    // cast keeps a byte of 0x80 or more from turning negative.
    const unsigned unicodeOffset = static_cast<unsigned char>(info[0x1C]);
    // Eight code units and the terminator take 18 bytes.
    EXPECT_EQ(info.mid(unicodeOffset, 18), Utf16(QStringLiteral("d:\\\u4e2d.exe")) + U16(0));
    // A floppy is removable.
    EXPECT_EQ(WriteShellLink({QStringLiteral("a:\\setup.exe"), {}, {}, {}}).mid(0x4C + 0x1C + 4, 4), U32(2));
}

TEST(ShellLinkBytes, RefusesWhatTheFormatCannotHold) {
    // String lengths are stored in 16 bits, so 0x10000 characters are one too many, while the
    // 0xFFFF in the last check still fit.
    EXPECT_TRUE(WriteShellLink({QStringLiteral("c:\\a.exe"), QString(0x10000, QLatin1Char('x')), {}, {}}).isEmpty());
    // Paths in the LinkInfo end at their first zero, so an embedded one would cut the target short
    // on reading.
    EXPECT_TRUE(WriteShellLink({QStringLiteral("c:\\a") + QChar(0) + QStringLiteral(".exe"), {}, {}, {}}).isEmpty());
    EXPECT_FALSE(WriteShellLink({QStringLiteral("c:\\a.exe"), QString(0xFFFF, QLatin1Char('x')), {}, {}}).isEmpty());
}

// Links as other writers make them: an item list before the LinkInfo, 8-bit strings, a name
// and an icon, the path split between base and suffix, extra data blocks after the strings.
TEST(ShellLinkBytes, ReadsLinksOfOtherWriters) {
    // The list size 6 leaves out its own two bytes: one item of 4 bytes, its size field included,
    // and the closing U16(0).
    const QByteArray idList = U16(6) + U16(4) + Hex("1F50") + U16(0);
    const QByteArray extraBlock = U32(0x10) + U32(0xA0000003) + QByteArray(8, 'x');

    struct Case {
        const char* what;
        QByteArray bytes;
        ShellLink expected;
    };
    // Without the flag 0x80 the strings are 8-bit and their counts are bytes. Name and icon have
    // no place in ShellLink but must be stepped over, or the strings behind them would be read
    // from the wrong position. The third link ends without a terminal block and is still accepted.
    // The last one has no local path, so it reads as an empty link, not as a refusal.
    const Case cases[] = {
        {"item list, 8-bit strings, name and icon",
         Header(0x01 | 0x02 | 0x04 | 0x08 | 0x10 | 0x20 | 0x40) + idList + AnsiLinkInfo("C:\\test\\", "a.txt") +
             AnsiString("A text") + AnsiString(".\\a.txt") + AnsiString("C:\\test") + AnsiString("/p") +
             AnsiString("C:\\icon.ico") + extraBlock + U32(0),
         {"C:\\test\\a.txt", "/p", "C:\\test", ".\\a.txt"}},
        {"8-bit letters of the code page",
         Header(0x02) + AnsiLinkInfo("C:\\caf\xe9\\\x80.exe", "") + U32(0),
         {"C:\\caf\u00e9\\\u20ac.exe", {}, {}, {}}},
        {"no LinkInfo, Unicode strings",
         Header(0x80 | 0x08 | 0x20) + UnicodeString("..\\x.exe") + UnicodeString("a b"),
         {{}, "a b", {}, "..\\x.exe"}},
        {"network location only",
         Header(0x02) + U32(0x1D) + U32(0x1C) + U32(2) + U32(0) + U32(0) + U32(0x1C) + U32(0x1C) + QByteArray(1, '\0'),
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadShellLink(c.bytes), c.expected) << c.what;
}

// Bytes that are no link, or a link whose parts point outside it: nothing, and no read past
// the end (the sanitizer build checks that).
TEST(ShellLinkBytes, DamagedBytesGiveNothing) {
    const QByteArray good = WriteShellLink({QStringLiteral("c:\\velmos\\velmos.exe"), QStringLiteral("-a"),
                                            QStringLiteral("c:\\velmos"), QStringLiteral(".\\velmos.exe")});
    const QByteArray goodUnicode = WriteShellLink({QStringLiteral("c:\\\u4e2d.exe"), {}, {}, {}});
    const qsizetype infoAt = 0x4C;
    // Takes the bytes by value and overwrites them in place with the same length, so the source
    // stays intact and the other parts keep their offsets.
    auto change = [](QByteArray bytes, qsizetype at, const QByteArray& value) {
        bytes.replace(at, value.size(), value);
        return bytes;
    };
    auto with = [&](qsizetype at, const QByteArray& value) { return change(good, at, value); };
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Offsets refer to the undamaged link, whose LinkInfo is 0x43 bytes long. A suffix offset of
    // 0x43 is therefore the first one outside it. Two bytes are overwritten behind the
    // 20-character base path because the suffix's own zero follows directly and would otherwise
    // end the path. In goodUnicode no strings follow the LinkInfo, so the Unicode suffix's zero
    // stands just before the 4-byte terminal block, at size - 6.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"header size", with(0, U32(0x4D))},
        {"CLSID", with(0x13, QByteArray(1, '\x47'))},
        {"item list past the end", with(0x14, U32(0x9B)) },
        {"LinkInfo size past the end", with(infoAt, U32(0xFFFFFFFF))},
        {"LinkInfo size below its header", with(infoAt, U32(0x10))},
        {"LinkInfo header size beyond LinkInfo", with(infoAt + 4, U32(0x80))},
        {"base path offset beyond LinkInfo", with(infoAt + 16, U32(0xFFFFFFF0))},
        {"suffix offset beyond LinkInfo", with(infoAt + 24, U32(0x43))},
        {"base path without its zero", with(infoAt + 0x2D + 20, QByteArray(2, 'x'))},
        {"Unicode base path offset beyond LinkInfo", change(goodUnicode, infoAt + 28, U32(0x100))},
        {"Unicode suffix without its zero", change(goodUnicode, goodUnicode.size() - 6, U16(0x41))},
        {"string count past the end", with(infoAt + 0x43, U16(0xFFFF))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadShellLink(c.bytes), std::nullopt) << c.what;

    // Every cut before the terminal block loses a part.
    for (qsizetype length = 0; length < good.size() - 4; ++length)
        EXPECT_EQ(ReadShellLink(good.left(length)), std::nullopt) << "cut at " << length;

    // Shows that the undamaged Unicode link is readable, so the refusals above come from the
    // changes made to it.
    ASSERT_TRUE(ReadShellLink(goodUnicode));

    // Random damage: any answer, but no fault.
    QRandomGenerator random(9);
    // The fixed seed makes each run damage the same bytes, so a failure can be repeated. Rounds
    // alternate between the two links.
    for (int round = 0; round < 5000; ++round) {
        QByteArray bytes = round % 2 ? good : goodUnicode;
        // The bound is exclusive, so this gives 1 to 4 changed bytes.
        for (int flips = 1 + random.bounded(4); flips > 0; --flips)
            bytes[random.bounded(bytes.size())] = char(random.bounded(256));
        // With size + 1 as the bound, the cut can also leave the full length or nothing.
        ReadShellLink(bytes.left(random.bounded(bytes.size() + 1)));
    }
}

}  // namespace
}  // namespace platform::shelllink
