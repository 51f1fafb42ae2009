// The pure pieces: Windows-1252 text, wildcards, joining paths and valid names.

#include "platform/dosfs/dosfs.h"
#include "platform/dosfs/wildcard.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::dosfs;

// ---- Windows-1252 ------------------------------------------------------------------------------

struct AnsiCase {
    char16_t unit;
    // Unsigned, because values from 0x80 up do not fit a signed char and would be refused inside
    // the braces below.
    unsigned char byte;
};

class AnsiTable : public ::testing::TestWithParam<AnsiCase> {};

// Checks one pair in both directions. The ASSERT comes first because reading an empty optional is
// undefined.
TEST_P(AnsiTable, MapsBothWays) {
    const AnsiCase c = GetParam();
    const QString text(QChar(c.unit));
    const QByteArray bytes(1, static_cast<char>(c.byte));
    ASSERT_TRUE(ToAnsi(text).has_value());
    EXPECT_EQ(*ToAnsi(text), bytes);
    EXPECT_EQ(FromAnsi(bytes), text);
    EXPECT_TRUE(FitsAnsi(text));
}

// Units and bytes are equal outside 0x80 to 0x9F, as with 0xE9; inside that range most differ, as
// with the euro sign, U+20AC at byte 0x80.
INSTANTIATE_TEST_SUITE_P(Cp1252, AnsiTable,
                         ::testing::Values(AnsiCase{u'A', 0x41}, AnsiCase{0x0000, 0x00}, AnsiCase{0x007F, 0x7F},
                                           AnsiCase{0x20AC, 0x80}, AnsiCase{0x201A, 0x82}, AnsiCase{0x0160, 0x8A},
                                           AnsiCase{0x2019, 0x92}, AnsiCase{0x2122, 0x99}, AnsiCase{0x0178, 0x9F},
                                           // the five bytes the code page leaves undefined
                                           AnsiCase{0x0081, 0x81}, AnsiCase{0x008D, 0x8D}, AnsiCase{0x008F, 0x8F},
                                           AnsiCase{0x0090, 0x90}, AnsiCase{0x009D, 0x9D},
                                           AnsiCase{0x00A0, 0xA0}, AnsiCase{0x00E9, 0xE9}, AnsiCase{0x00FF, 0xFF}));

TEST(Ansi, RefusesWhatTheCodePageLacks) {
    for (const QString& text : {QString(QChar(0x0080)), QString(QChar(0x0082)), QString(QChar(0x009F)),
                                QStringLiteral("\u03A9"), QStringLiteral("ok \u0100"), QString::fromUtf8("\xF0\x9F\x98\x80")}) {
        EXPECT_FALSE(ToAnsi(text).has_value()) << text.toStdString();
        EXPECT_FALSE(FitsAnsi(text)) << text.toStdString();
    }
}

TEST(Ansi, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = FromAnsi(all);
    // One unit for each byte, the zero byte included, which must not end the text early.
    ASSERT_EQ(text.size(), 256);
    ASSERT_TRUE(ToAnsi(text).has_value());
    EXPECT_EQ(*ToAnsi(text), all);
}

TEST(Ansi, KeepsLineEndsAndMixedText) {
    const QString text = QStringLiteral("caf\u00E9 \u20AC5\r\n");
    // The literal is split after \x80 because a hex escape takes all hex digits that follow and
    // would swallow the 5.
    EXPECT_EQ(*ToAnsi(text), QByteArray("caf\xE9 \x80" "5\r\n"));
}

// ---- wildcards -----------------------------------------------------------------------------------

struct WildcardCase {
    const char* name;
    // Read as UTF-8, like the name, so that the table can hold accented letters.
    const char* pattern;
    bool matches;
};

class Wildcards : public ::testing::TestWithParam<WildcardCase> {};

TEST_P(Wildcards, MatchAsDosDoes) {
    const WildcardCase c = GetParam();
    EXPECT_EQ(MatchesDosPattern(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.matches)
        << c.name << " against " << c.pattern;
}

// A "*" may have to give up its first fit: for "abcbc" against "a*bc" the first "bc" leaves two
// letters over, so the star must take "bc" and let the second one match. A closing ".*" also
// accepts a name without a full stop, which a plain character match would refuse. The accented row
// shows that ignoring case goes beyond ASCII.
INSTANTIATE_TEST_SUITE_P(
    Table, Wildcards,
    ::testing::Values(
        // "*" alone: names without a full stop
        WildcardCase{"word", "*", true}, WildcardCase{"word.ex", "*", false}, WildcardCase{".profile", "*", false},
        // "*.*": every name
        WildcardCase{"word", "*.*", true}, WildcardCase{"word.ex", "*.*", true}, WildcardCase{"a.b.c", "*.*", true},
        // ending in ".*": with any extension or none
        WildcardCase{"word", "word.*", true}, WildcardCase{"word.ex", "word.*", true},
        WildcardCase{"word.pas", "word.*", true}, WildcardCase{"words", "word.*", false},
        WildcardCase{"wordy.ex", "word.*", false},
        // a closing full stop: no extension
        WildcardCase{"word", "*.", true}, WildcardCase{"word.ex", "*.", false}, WildcardCase{"word", "word.", true},
        // any other "*": any run, full stops included
        WildcardCase{"dirname.vlm", "di*", true}, WildcardCase{"word.ex", "w*", true},
        WildcardCase{"webname.vlm", "*.vlm", true}, WildcardCase{"webname.vlm.bak", "*.vlm", false},
        WildcardCase{"a.b.vlm", "*.vlm", true}, WildcardCase{"abc", "a*c", true}, WildcardCase{"ac", "a*c", true},
        WildcardCase{"abcbc", "a*bc", true}, WildcardCase{"abcb", "a*bc", false}, WildcardCase{"", "*.*", true},
        // "?": exactly one character
        WildcardCase{"ab", "a?", true}, WildcardCase{"a", "a?", false}, WildcardCase{"abc", "a?", false},
        WildcardCase{"a.c", "a?c", true},
        // case is ignored
        WildcardCase{"DirName.VLM", "dirname.vlm", true}, WildcardCase{"dirname.vlm", "*.VLM", true},
        WildcardCase{"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89", true},
        // plain names match only themselves
        WildcardCase{"word", "word", true}, WildcardCase{"word", "wor", false}, WildcardCase{"wor", "word", false}));

// Blanks around a pattern are cut and empty pieces dropped, so " *.vlm ; ;*.exe;" gives two
// patterns and not four. No pattern at all means every name.
TEST(Wildcards, SplitsFilePatterns) {
    EXPECT_EQ(SplitFilePatterns(QStringLiteral("*.vlm;*.exe")), (QStringList{"*.vlm", "*.exe"}));
    EXPECT_EQ(SplitFilePatterns(QStringLiteral(" *.vlm ; ;*.exe;")), (QStringList{"*.vlm", "*.exe"}));
    EXPECT_EQ(SplitFilePatterns(QString()), QStringList{"*.*"});
}

// ---- JoinPath and names --------------------------------------------------------------------------

TEST(JoinPath, PutsOneBackslashBetween) {
    // An empty folder adds no backslash: "\top.txt" would name the root of the current drive
    // instead of its current folder. A folder already ending in one, such as a:\, gets no second.
    const struct {
        const char* folder;
        const char* name;
        const char* joined;
    } cases[] = {
        {"a:\\", "x.txt", "a:\\x.txt"},
        {"c:\\windows", "notepad.exe", "c:\\windows\\notepad.exe"},
        {"c:\\windows\\", "notepad.exe", "c:\\windows\\notepad.exe"},
        {"velmos", "top.txt", "velmos\\top.txt"},
        {"", "top.txt", "top.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinPath(QString::fromUtf8(c.folder), QString::fromUtf8(c.name)), QString::fromUtf8(c.joined)) << c.folder;
}

// A leading full stop, blanks and accented letters are allowed in a name.
TEST(FileNames, ValidAndInvalid) {
    for (const char* good : {"word", "word.ex", "my documents", ".profile", "a.b.c", "\xC3\xA9t\xC3\xA9"})
        EXPECT_TRUE(IsValidFileName(QString::fromUtf8(good))) << good;
    // "." and ".." are steps in a path, and the separators, the colon and the wildcards have
    // meanings of their own, so none can be part of a name. The reserved name .velmo-attributes is
    // refused in any case because lookups ignore case.
    for (const char* bad : {"", ".", "..", "a\\b", "a/b", "c:", "a*", "a?", "say \"hi\"", "<a>", "a|b", "tab\there",
                            ".velmo-attributes", ".VELMO-Attributes"})
        EXPECT_FALSE(IsValidFileName(QString::fromUtf8(bad))) << bad;
}

}  // namespace
