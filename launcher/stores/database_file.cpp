/*
 * Turns a shortcut database's text into file bytes and back with the one-value codec, and judges
 * from the raw bytes whether a rewrite would lose anything.
 */
#include "launcher/stores/database_file.h"

#include "common/onevalue/one_value.h"

namespace launcher {

namespace {

bool IsBlankOrBreak(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<QByteArray> DatabaseFileBytes(const DatabaseText& text) {
    if (onevalue::CheckStorable(text))
        return std::nullopt;
    return onevalue::QuotedForm(text);
}

DatabaseText DatabaseTextOf(const QByteArray& bytes) {
    return onevalue::ReadField(bytes).value_or(DatabaseText());
}

bool IsDatabaseLayout(const QByteArray& bytes) {
    qsizetype at = 0;
    while (at < bytes.size() && IsBlankOrBreak(bytes[at])) ++at;
    if (at == bytes.size())
        return true;  // nothing in it: nothing to lose
    // For the empty database's "" the second quote is found at 1; a lone quote fails.
    return bytes[at] == '"' && bytes.indexOf('"', at + 1) >= 0;
}

}  // namespace launcher
