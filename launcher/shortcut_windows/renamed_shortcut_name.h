#pragma once
// What a new folder or web shortcut name given in the rename window must be, so that the
// record it makes can still be found: not empty, and without a colon (which ends the name
// part of a record), a line break (which ends the record; a pasted name may hold one), a
// double quote (which ends the database text) or a character outside Windows-1252. Anything
// else, letter case and spaces included, is kept as typed.

#include <QString>

#include <optional>

namespace launcher {

inline const QString RenamedNameEmptyMessage = QStringLiteral("No shortcut name has been entered");
inline const QString RenamedNameColonMessage = QStringLiteral("Your shortcut name must not contain colons");
inline const QString RenamedNameLineBreakMessage = QStringLiteral("Your shortcut name must not contain line breaks");

// The message that refuses the name, or nothing when it can be stored as typed.
std::optional<QString> RenamedShortcutNameProblem(const QString& name);

}  // namespace launcher
