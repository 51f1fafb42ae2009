#pragma once
// The bytes of a shortcut database file: one value in the quoted form, the database text
// being the value. An empty database is the four bytes "" CR LF.

#include "launcher/stores/database_text.h"

#include <QByteArray>

#include <optional>

namespace launcher {

// Double quote, the text in the ANSI code page, double quote, CR LF; nothing when the text
// holds a double quote or a character the code page lacks.
std::optional<QByteArray> DatabaseFileBytes(const DatabaseText& text);

// The text by the one-value reading rule (first field; a file that does not begin with a
// double quote gives its first line up to the first comma); empty when there is none.
DatabaseText DatabaseTextOf(const QByteArray& bytes);

// Whether the bytes are in the database layout, so that writing a changed text back loses
// nothing: after leading blanks and line breaks a double quote opens the text and a second
// one closes it.
bool IsDatabaseLayout(const QByteArray& bytes);

}  // namespace launcher
