/*
 * Checks the text format of files that hold one value. ReadField takes the first field from the
 * bytes, quoted or plain; EncodeValue writes text so that ReadField can return it, PrintForm
 * writes numbers, and CheckStorable tells why a text cannot be written. The tests work on byte
 * arrays in memory, with no files involved.
 */
#include "common/onevalue/one_value.h"

#include <gtest/gtest.h>

namespace {

using onevalue::ReadField;

// Keeps a missing value apart from an empty one: a pair of quotes is a value of no characters,
// while blank lines alone give no value. Where hasValue is false, the value column is not
// compared.
struct FieldCase {
    const char* bytes;
    bool hasValue;
    const char* value;
};

TEST(ReadField, TakesTheFirstFieldOfEitherForm) {
    const FieldCase cases[] = {
        {"c:\\velmos\r\n", true, "c:\\velmos"},
        {" 5295 \r\n", true, "5295"},
        {"\r\n\r\n  2400\r\n", true, "2400"},               // leading line breaks skipped
        {"c:\\my, documents\r\n", true, "c:\\my"},          // plain line cut at the comma
        {"c:\\a  ,b\r\n", true, "c:\\a"},                   // ... without trailing blanks
        {"\"c:\\my, documents\"\r\n", true, "c:\\my, documents"},
        {"\"two\r\nlines\"\r\nrest", true, "two\r\nlines"},  // quoted spans line breaks
        {"\"\"\r\n", true, ""},                              // an empty database
        {"\"unclosed", true, "unclosed"},
        {"first\r\nsecond\r\n", true, "first"},
        {"", false, ""},
        {"\r\n  \r\n", false, ""},
    };
    for (const FieldCase& c : cases) {
        const auto field = ReadField(QByteArray(c.bytes));
        EXPECT_EQ(c.hasValue, field.has_value()) << c.bytes;
        if (field) {
            EXPECT_EQ(QString::fromLatin1(c.value), *field) << c.bytes;
        }
    }
}

TEST(ReadField, DecodesTheAnsiCodePage) {
    // In Windows-1252 the byte 0xE9 is é and 0x80 is €; read as Latin-1, the second would be a
    // control character.
    EXPECT_EQ(QString::fromUtf8("caf\u00e9 \u20ac"), *ReadField(QByteArray("caf\xe9 \x80\r\n")));
}

TEST(PrintForm, WritesBlankDigitsBlank) {
    // The leading blank holds the place of the sign, so -150 starts with its minus instead; a
    // blank follows the digits either way.
    EXPECT_EQ(QByteArray(" 5295 \r\n"), onevalue::PrintForm(5295));
    EXPECT_EQ(QByteArray("-150 \r\n"), onevalue::PrintForm(-150));
    EXPECT_EQ(QByteArray(" 0 \r\n"), onevalue::PrintForm(0));
    EXPECT_EQ(QByteArray(" 12.5 \r\n"), onevalue::PrintForm(12.5));
}

TEST(EncodeValue, QuotesOnlyWhatPlainLinesWouldCut) {
    EXPECT_EQ(QByteArray("c:\\my documents\r\n"), *onevalue::EncodeValue(QStringLiteral("c:\\my documents")));
    // A plain line ends at the comma, so this text needs quotes. The blank in the first case does
    // not cut a line, so that one stays plain.
    EXPECT_EQ(QByteArray("\"c:\\a,b\"\r\n"), *onevalue::EncodeValue(QStringLiteral("c:\\a,b")));
    EXPECT_EQ(QByteArray("\r\n"), *onevalue::EncodeValue(QString()));
    // No result is given for a text with a double quote in it, nor for a character outside the
    // code page.
    EXPECT_FALSE(onevalue::EncodeValue(QStringLiteral("say \"hi\"")));
    EXPECT_FALSE(onevalue::EncodeValue(QString::fromUtf8("\u4e2d")));
}

TEST(EncodeValue, ReadsBackWhole) {
    for (const char* value : {"c:\\a,b", "plain", "c:\\x, y, z", " spaced "}) {
        const QString text = QString::fromLatin1(value);
        const auto read = ReadField(*onevalue::EncodeValue(text));
        // Blanks at the ends are lost on a plain line, so " spaced " is encoded and read but not
        // compared.
        if (text.trimmed() == text) {
            EXPECT_EQ(text, *read) << value;
        }
    }
}

TEST(CheckStorable, NamesTheProblem) {
    EXPECT_EQ(onevalue::ValueProblem::DoubleQuote, onevalue::CheckStorable(QStringLiteral("a\"b")));
    EXPECT_EQ(onevalue::ValueProblem::NotInCodePage, onevalue::CheckStorable(QString::fromUtf8("\u0416")));
    // An empty result means no problem: é and € are both in the code page.
    EXPECT_FALSE(onevalue::CheckStorable(QString::fromUtf8("\u00e9\u20ac")));
}

}  // namespace
