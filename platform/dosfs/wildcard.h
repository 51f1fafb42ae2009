#pragma once
// DOS wildcard matching for one file name, without regard to case: "*" alone matches names
// without a full stop, a pattern ending in ".*" also matches names without an extension,
// a closing full stop ("*.", "word.") means "without an extension", "?" matches one character
// and any other "*" any run of characters, full stops included.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform::dosfs {

// A pattern prepared once for matching many names (a folder of thousands of entries is
// matched on every keystroke of a prediction).
class DosPattern {
public:
    explicit DosPattern(const QString& pattern);
    bool matches(QStringView name) const;

private:
    QString folded_;                   // the pattern, case-folded
    bool starAlone_ = false;           // "*"
    qsizetype withoutExtension_ = -1;  // length of the pattern before a closing ".*" or "."
    qsizetype literalStart_ = 0;       // how many first characters every match begins with
};

bool MatchesDosPattern(const QString& name, const QString& pattern);

// Whether a path component holds a wildcard character.
bool HasWildcards(const QString& component);

// File-list patterns joined by ";" ("*.vlm;*.exe"), blanks around each trimmed, empty ones
// dropped; an empty list means "*.*".
QStringList SplitFilePatterns(const QString& patterns);

}  // namespace platform::dosfs
