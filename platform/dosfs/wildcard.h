#pragma once
// DOS wildcard matching for one file name, without regard to case: "*" alone matches names
// without a full stop, a pattern ending in ".*" also matches names without an extension,
// a closing full stop ("*.", "word.") means "without an extension", "?" matches one character
// and any other "*" any run of characters, full stops included.

#include <QString>
#include <QStringList>

namespace platform::dosfs {

bool matchesDosPattern(const QString& name, const QString& pattern);

// Whether a path component holds a wildcard character.
bool hasWildcards(const QString& component);

// File-list patterns joined by ";" ("*.vlm;*.exe"), blanks around each trimmed, empty ones
// dropped; an empty list means "*.*".
QStringList splitFilePatterns(const QString& patterns);

}  // namespace platform::dosfs
