#pragma once
// Pure operations on the whole text of one shortcut database: records of a name, one space
// and a value, separated by CR LF, with no line break before the first or after the last.
// A record's name part is cut relative to the record's first colon, by kind.

#include "launcher/stores/shortcut_kind.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace launcher {

using DatabaseText = QString;

// A record's place in the text: start is its first character, end the position of the CR
// that ends it (or the text's length). The record is text.mid(start, end - start).
struct RecordSpan {
    qsizetype start = 0;
    qsizetype end = 0;
    friend bool operator==(const RecordSpan&, const RecordSpan&) = default;
};

// The first character of the text, or the one right after a CR LF.
bool IsRecordStart(const DatabaseText& text, qsizetype at);
// The span of the record that starts at a record start.
RecordSpan RecordAt(const DatabaseText& text, qsizetype start);

// Name part of one record by the kind's rule; nothing when the record has no colon.
std::optional<QString> NamePart(ShortcutKind kind, const QString& record);
// Everything after the name part and its one space.
std::optional<QString> ValuePart(ShortcutKind kind, const QString& record);

// The name parts of all records, in file order, duplicates as they stand.
QStringList ListShortcutNames(ShortcutKind kind, const DatabaseText& text);

// The first record whose name part equals the name exactly (case-sensitive, full length).
std::optional<RecordSpan> FindShortcutRecord(ShortcutKind kind, const DatabaseText& text,
                                             const QString& name);

// The first record start at which the text begins with the prefix, ignoring case.
std::optional<qsizetype> FindRecordByPrefix(const DatabaseText& text, const QString& prefix);

// The launch lookup on a text already read: for each occurrence of the typed name (ignoring
// case) at a record start, the candidate is the text from the second character after the
// name to the end of the record; the first candidate the test accepts is the result.
using CandidateTest = std::function<bool(const QString& candidate)>;
std::optional<QString> FirstAcceptedCandidate(const DatabaseText& text, const QString& typedName,
                                              const CandidateTest& accept);
// The web acceptance test: begins with "http://" or "ftp://" (exact lower case).
bool IsWebAddress(const QString& candidate);

// The removal rule: the record and one adjacent separator (the one before it, or after it
// for the first record); the only record leaves an empty text.
DatabaseText RemoveRecord(const DatabaseText& text, RecordSpan record);
// A record appended at the end: CR LF first unless the text is empty.
DatabaseText AppendRecord(const DatabaseText& text, const QString& name, const QString& value);
// The record's name part replaced by the new name; value and place stay.
DatabaseText ReplaceNamePart(ShortcutKind kind, const DatabaseText& text, RecordSpan record,
                             const QString& newName);

}  // namespace launcher
