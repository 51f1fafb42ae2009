#include "launcher/stores/database_text.h"

namespace launcher {

namespace {

const QString Separator = QStringLiteral("\r\n");

// Length of the name part, from the record's first colon: the colon is preceded by
// " x" for a folder (space, drive letter), " http" or " ftp" for a web address.
std::optional<qsizetype> NamePartLength(ShortcutKind kind, const QString& record) {
    const qsizetype colon = record.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    qsizetype length = 0;
    if (kind == ShortcutKind::Folder)
        length = colon - 2;
    else if (colon >= 4 && record.mid(colon - 4, 4) == QLatin1String("http"))
        length = colon - 5;
    else
        length = colon - 4;
    return std::max<qsizetype>(length, 0);
}

// The first record start at or after `from`: the text's start, or right after a CR LF.
std::optional<qsizetype> RecordStartFrom(const DatabaseText& text, qsizetype from) {
    if (from == 0)
        return 0;
    for (qsizetype lineFeed = text.indexOf(u'\n', from - 1); lineFeed >= 0;
         lineFeed = text.indexOf(u'\n', lineFeed + 1)) {
        if (lineFeed >= 1 && text[lineFeed - 1] == u'\r')
            return lineFeed + 1;
    }
    return std::nullopt;
}

// The first record start from `from` on at which the text begins with the word, ignoring
// case: the same places, in the same order, as the occurrences of the word that are record
// starts, without searching the whole text for the word.
std::optional<qsizetype> NextRecordStartingWith(const DatabaseText& text, const QString& word, qsizetype from) {
    for (auto at = RecordStartFrom(text, from); at; at = RecordStartFrom(text, *at + 1)) {
        if (QStringView(text).mid(*at).startsWith(word, Qt::CaseInsensitive))
            return at;
    }
    return std::nullopt;
}

}  // namespace

bool IsRecordStart(const DatabaseText& text, qsizetype at) {
    if (at == 0)
        return true;
    return at >= 2 && at <= text.size() && text[at - 2] == QLatin1Char('\r') && text[at - 1] == QLatin1Char('\n');
}

RecordSpan RecordAt(const DatabaseText& text, qsizetype start) {
    qsizetype end = text.indexOf(QLatin1Char('\r'), start);
    if (end < 0)
        end = text.size();
    return {start, end};
}

std::optional<QString> NamePart(ShortcutKind kind, const QString& record) {
    const auto length = NamePartLength(kind, record);
    if (!length)
        return std::nullopt;
    return record.left(*length);
}

std::optional<QString> ValuePart(ShortcutKind kind, const QString& record) {
    const auto length = NamePartLength(kind, record);
    if (!length)
        return std::nullopt;
    return record.mid(*length + 1);
}

QStringList ListShortcutNames(ShortcutKind kind, const DatabaseText& text) {
    QStringList names;
    qsizetype start = 0;
    while (start <= text.size()) {
        const RecordSpan span = RecordAt(text, start);
        if (const auto name = NamePart(kind, text.mid(span.start, span.end - span.start)))
            names << *name;
        if (span.end >= text.size())
            break;
        start = span.end + Separator.size();
    }
    return names;
}

std::optional<RecordSpan> FindShortcutRecord(ShortcutKind kind, const DatabaseText& text,
                                             const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
    for (auto at = NextRecordStartingWith(text, name, 0); at; at = NextRecordStartingWith(text, name, *at + 1)) {
        const RecordSpan span = RecordAt(text, *at);
        if (NamePart(kind, text.mid(span.start, span.end - span.start)) == name)
            return span;
    }
    return std::nullopt;
}

std::optional<qsizetype> FindRecordByPrefix(const DatabaseText& text, const QString& prefix) {
    if (prefix.isEmpty())
        return std::nullopt;
    return NextRecordStartingWith(text, prefix, 0);
}

std::optional<QString> FirstAcceptedCandidate(const DatabaseText& text, const QString& typedName,
                                              const CandidateTest& accept) {
    if (typedName.isEmpty() || !accept)
        return std::nullopt;
    for (auto at = NextRecordStartingWith(text, typedName, 0); at;
         at = NextRecordStartingWith(text, typedName, *at + 1)) {
        const RecordSpan span = RecordAt(text, *at);
        // The one separator character after the name is skipped.
        const qsizetype from = std::min(*at + typedName.size() + 1, span.end);
        const QString candidate = text.mid(from, span.end - from);
        if (accept(candidate))
            return candidate;
    }
    return std::nullopt;
}

bool IsWebAddress(const QString& candidate) {
    return candidate.startsWith(QLatin1String("http://")) || candidate.startsWith(QLatin1String("ftp://"));
}

DatabaseText RemoveRecord(const DatabaseText& text, RecordSpan record) {
    if (record.start > 0)  // not the first: the separator before it goes too
        return text.left(record.start - Separator.size()) + text.mid(record.end);
    if (record.end < text.size())  // the first of several: the separator after it goes
        return text.mid(record.end + Separator.size());
    return DatabaseText();
}

DatabaseText AppendRecord(const DatabaseText& text, const QString& name, const QString& value) {
    const QString record = name + QLatin1Char(' ') + value;
    return text.isEmpty() ? record : text + Separator + record;
}

DatabaseText ReplaceNamePart(ShortcutKind kind, const DatabaseText& text, RecordSpan record,
                             const QString& newName) {
    const auto length = NamePartLength(kind, text.mid(record.start, record.end - record.start));
    if (!length)
        return text;
    return text.left(record.start) + newName + text.mid(record.start + *length);
}

}  // namespace launcher
