#pragma once
// The help guide text and the mapping of its character offsets to caret positions.

#include <QString>

#include <optional>

namespace help {

// The guide as embedded in the program (help.txt), with its CR LF line ends.
QString LoadHelpGuide();

// A help position as a number: decimal digits, optionally surrounded by blanks. Anything
// else, or an offset beyond the end of the guide, gives nothing.
std::optional<int> ParseHelpPosition(const QString& position, const QString& guide);

// The caret position in a text view of the guide for a character offset into the guide.
// The view holds each CR LF as one line break, so the offset loses one for every line break
// before it; an offset between CR and LF lies at the end of its line.
int CaretPositionForOffset(const QString& guide, int offset);

}  // namespace help
