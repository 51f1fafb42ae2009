/*
 * Converts between text and the bytes of a one-value file. EncodeValue lets CheckStorable refuse a
 * text first, then picks PlainLine or QuotedForm by the separators in it. ReadField takes either
 * form apart again, telling them apart by the first byte that is neither blank nor line break.
 * PrintForm stands apart from this path and lays out numbers.
 */
#include "common/onevalue/one_value.h"

#include "platform/dosfs/dosfs.h"

#include <cmath>

namespace onevalue {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

QByteArray TrimBlanks(QByteArray field) {
    qsizetype start = 0;
    qsizetype end = field.size();
    while (start < end && IsBlank(field[start])) ++start;
    while (end > start && IsBlank(field[end - 1])) --end;
    return field.mid(start, end - start);
}

}  // namespace

// A field counts as present as soon as one byte is neither blank nor line break. So " abc , def"
// gives "abc", and ",x" gives an empty text rather than nothing.
std::optional<QString> ReadField(const QByteArray& bytes) {
    qsizetype at = 0;
    while (at < bytes.size() && (IsBlank(bytes[at]) || IsLineBreak(bytes[at]))) ++at;
    if (at >= bytes.size())
        return std::nullopt;
    if (bytes[at] == '"') {
        const qsizetype close = bytes.indexOf('"', at + 1);
        // Without a closing quote the field runs to the end of the bytes.
        const qsizetype end = close < 0 ? bytes.size() : close;
        return platform::dosfs::FromAnsi(bytes.mid(at + 1, end - at - 1));
    }
    qsizetype end = at;
    while (end < bytes.size() && bytes[end] != ',' && !IsLineBreak(bytes[end])) ++end;
    return platform::dosfs::FromAnsi(TrimBlanks(bytes.mid(at, end - at)));
}

QByteArray PlainLine(const QString& text) {
    auto encoded = platform::dosfs::ToAnsi(text);
    if (!encoded)
        return {};
    return *encoded + "\r\n";
}

QByteArray QuotedForm(const QString& text) {
    auto encoded = platform::dosfs::ToAnsi(text);
    if (!encoded)
        return {};
    return '"' + *encoded + "\"\r\n";
}

// The sign is written separately, so the digits come from the absolute value: 5 gives " 5 " and -5
// gives "-5 ", each before CR LF.
QByteArray PrintForm(double number) {
    QByteArray digits;
    // Whole numbers print in full, so 1234567890 does not become 1.234568e+09. The finite and 1e15
    // checks also keep the cast to qlonglong within range.
    if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15)
        digits = QByteArray::number(static_cast<qlonglong>(std::fabs(number)));
    else
        digits = QByteArray::number(std::fabs(number), 'g', 7);
    return (number < 0 ? "-" : " ") + digits + " \r\n";
}

std::optional<ValueProblem> CheckStorable(const QString& text) {
    // Neither form escapes a double quote, and inside the quoted form it would end the field early
    // in ReadField.
    if (text.contains(QLatin1Char('"')))
        return ValueProblem::DoubleQuote;
    if (!platform::dosfs::FitsAnsi(text))
        return ValueProblem::NotInCodePage;
    return std::nullopt;
}

std::optional<QByteArray> EncodeValue(const QString& text) {
    if (CheckStorable(text))
        return std::nullopt;
    // A comma or a line break would cut the value when it is read back.
    const bool plainReadsBack = !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('\r')) &&
                                !text.contains(QLatin1Char('\n'));
    return plainReadsBack ? PlainLine(text) : QuotedForm(text);
}

}  // namespace onevalue
