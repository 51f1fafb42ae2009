#pragma once
// One-value files: every settings and data file holds one value, in the plain-line form
// (text, CR LF) or the quoted form (double quote, text that may span lines, double quote,
// CR LF). Every reader takes the first field by ReadField.

#include <QByteArray>
#include <QString>

#include <optional>

namespace onevalue {

// The first field of a file's bytes: leading blanks and line breaks skipped; a double quote
// opens a field that runs to the next double quote, line breaks included; otherwise the field
// runs to the first comma or the end of the line, without leading or trailing blanks.
// No value when the bytes hold no field at all.
std::optional<QString> ReadField(const QByteArray& bytes);

// Text followed by CR LF, unchanged. Empty when the text cannot be encoded.
QByteArray PlainLine(const QString& text);
// Double quote, text, double quote, CR LF.
QByteArray QuotedForm(const QString& text);
// The print form of a number: a blank (or the minus sign), the digits, a blank, CR LF.
QByteArray PrintForm(double number);

// A text value as it is written: plain-line, unless that would not read back whole (a comma
// or a line break in it), then quoted. Nothing when no form can hold it.
std::optional<QByteArray> EncodeValue(const QString& text);

// Why a typed value cannot be stored in a one-value file, or nothing when it can.
enum class ValueProblem { DoubleQuote, NotInCodePage };
std::optional<ValueProblem> CheckStorable(const QString& text);

}  // namespace onevalue
