#include "platform/dosfs/wildcard.h"

namespace platform::dosfs {

namespace {

// Case folding one UTF-16 unit, with a short way for ASCII, which nearly every name is.
char16_t Folded(char16_t unit) {
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
    return QChar(unit).toCaseFolded().unicode();
}

// "*" any run, "?" exactly one character, everything else itself without regard to case
// (the pattern is folded already). Greedy with one back-track point: linear for the
// patterns people type.
bool MatchesPlain(QStringView name, QStringView pattern) {
    qsizetype n = 0, p = 0;
    qsizetype starAt = -1, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == Folded(name[n].unicode()))) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

}  // namespace

DosPattern::DosPattern(const QString& pattern) : starAlone_(pattern == QLatin1String("*")) {
    folded_.resize(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i)
        folded_[i] = QChar(Folded(pattern[i].unicode()));
    // "name.*" stands for the name with any extension or none at all; a closing full stop
    // ("*.") for the name without one.
    if (pattern.endsWith(QLatin1String(".*")))
        withoutExtension_ = pattern.size() - 2;
    else if (pattern.endsWith(QLatin1Char('.')))
        withoutExtension_ = pattern.size() - 1;
    const qsizetype literalEnd = withoutExtension_ >= 0 ? withoutExtension_ : folded_.size();
    while (literalStart_ < literalEnd && folded_[literalStart_] != u'*' && folded_[literalStart_] != u'?')
        ++literalStart_;
}

bool DosPattern::matches(QStringView name) const {
    if (starAlone_)
        return !name.contains(u'.');
    // Most names of a big folder fail on their first letters.
    if (name.size() < literalStart_)
        return false;
    for (qsizetype i = 0; i < literalStart_; ++i) {
        if (Folded(name[i].unicode()) != folded_[i])
            return false;
    }
    if (MatchesPlain(name, folded_))
        return true;
    return withoutExtension_ >= 0 && !name.contains(u'.') &&
           MatchesPlain(name, QStringView(folded_).left(withoutExtension_));
}

bool MatchesDosPattern(const QString& name, const QString& pattern) { return DosPattern(pattern).matches(name); }

bool HasWildcards(const QString& component) {
    return component.contains(QLatin1Char('*')) || component.contains(QLatin1Char('?'));
}

QStringList SplitFilePatterns(const QString& patterns) {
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
