// DOS wildcard matching against a plain reference: a table matcher written from the rules,
// slow but obviously right for short names.

#include "platform/dosfs/wildcard.h"
#include "tests/fuzz/fuzz_input.h"

#include <vector>

namespace {

// Case is folded one UTF-16 unit at a time, so "A" equals "a", but a letter whose folding needs
// two characters matches only what QChar folds alike.
bool SameLetter(QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); }

// match[i][j]: the first i characters of the name against the first j of the pattern.
bool ReferencePlain(QStringView name, QStringView pattern) {
    std::vector<std::vector<bool>> match(name.size() + 1, std::vector<bool>(pattern.size() + 1, false));
    match[0][0] = true;
    // An empty name matches only a pattern made of stars: for "**a" row 0 reads true, true, true,
    // false.
    for (qsizetype j = 1; j <= pattern.size(); ++j)
        match[0][j] = match[0][j - 1] && pattern[j - 1] == QLatin1Char('*');
    for (qsizetype i = 1; i <= name.size(); ++i) {
        for (qsizetype j = 1; j <= pattern.size(); ++j) {
            const QChar p = pattern[j - 1];
            // A star either stands for nothing (j - 1) or takes one more character of the name and
            // stays in use (i - 1).
            if (p == QLatin1Char('*'))
                match[i][j] = match[i][j - 1] || match[i - 1][j];
            else
                match[i][j] = match[i - 1][j - 1] && (p == QLatin1Char('?') || SameLetter(p, name[i - 1]));
        }
    }
    return match[name.size()][pattern.size()];
}

bool ReferenceDos(const QString& name, const QString& pattern) {
    const bool hasExtension = name.contains(QLatin1Char('.'));
    // This must come before the plain match, which would let a lone star take "a.txt" too.
    if (pattern == QLatin1String("*"))
        return !hasExtension;
    if (ReferencePlain(name, pattern))
        return true;
    // For a name without a dot the closing ".*" may stand for nothing: "readme" fails "read*.*" on
    // the dot, then matches "read*".
    if (pattern.endsWith(QLatin1String(".*")) && !hasExtension)
        return ReferencePlain(name, QStringView(pattern).chopped(2));
    if (pattern.endsWith(QLatin1Char('.')) && !hasExtension)
        return ReferencePlain(name, QStringView(pattern).chopped(1));
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<QByteArray> fields = fuzzing::Fields(fuzzing::Bytes(data, size), 2);
    // The cuts are made in bytes, before conversion to text, and keep the table small.
    const QString name = fuzzing::Text(fields[0].left(24));
    const QString pattern = fuzzing::Text(fields[1].left(12));
    FUZZ_CHECK(platform::dosfs::MatchesDosPattern(name, pattern) == ReferenceDos(name, pattern));
    // The splitter gets the whole second field, and only the form of its parts is checked, not
    // which parts come out.
    for (const QString& part : platform::dosfs::SplitFilePatterns(fuzzing::Text(fields[1])))
        FUZZ_CHECK(!part.isEmpty() && part == part.trimmed() && !part.contains(QLatin1Char(';')));
    return 0;
}
