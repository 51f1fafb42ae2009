#include "platform/dosfs/wildcard.h"

namespace platform::dosfs {

namespace {

bool sameLetter(QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); }

// "*" any run, "?" exactly one character, everything else itself without regard to case.
// Greedy with one back-track point: linear for the patterns people type.
bool matchesPlain(const QString& name, const QString& pattern) {
    qsizetype n = 0, p = 0;
    qsizetype starAt = -1, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || sameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

}  // namespace

bool matchesDosPattern(const QString& name, const QString& pattern) {
    if (pattern == QLatin1String("*"))
        return !name.contains(QLatin1Char('.'));
    if (matchesPlain(name, pattern))
        return true;
    // "name.*" stands for the name with any extension or none at all.
    if (pattern.endsWith(QLatin1String(".*")) && !name.contains(QLatin1Char('.'))) {
        return matchesPlain(name, pattern.chopped(2));
    }
    // A closing full stop stands for "no extension": "*." gives the names without one.
    if (pattern.endsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('.')))
        return matchesPlain(name, pattern.chopped(1));
    return false;
}

bool hasWildcards(const QString& component) {
    return component.contains(QLatin1Char('*')) || component.contains(QLatin1Char('?'));
}

QStringList splitFilePatterns(const QString& patterns) {
    QStringList out;
    for (const QString& part : patterns.split(QLatin1Char(';'))) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            out << trimmed;
    }
    if (out.isEmpty())
        out << QStringLiteral("*.*");
    return out;
}

}  // namespace platform::dosfs
