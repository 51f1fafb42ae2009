// The shortcut database text: listing, finding, the launch lookup, and the three edits, on
// any text. Every edit leaves what it does not touch byte for byte.

#include "launcher/stores/database_text.h"
#include "tests/fuzz/fuzz_input.h"

using namespace launcher;

namespace {

// Looks `name` up and, only when a record is found, checks removing and renaming it; the append
// check runs either way, so a name that is absent still tests something.
void CheckEdits(ShortcutKind kind, const DatabaseText& text, const QString& name, const QString& value) {
    const std::optional<RecordSpan> found = FindShortcutRecord(kind, text, name);
    if (found) {
        FUZZ_CHECK(IsRecordStart(text, found->start));
        FUZZ_CHECK(found->start <= found->end && found->end <= text.size());
        FUZZ_CHECK(NamePart(kind, text.mid(found->start, found->end - found->start)) == name);

        const DatabaseText removed = RemoveRecord(text, *found);
        FUZZ_CHECK(removed.size() <= text.size());
        // The separator is two characters, CR LF. In "a 1\r\nb 2" the second record spans 5 to 8,
        // so removing it leaves left(3), "a 1".
        if (found->start > 0) {
            // the record and the separator before it go; the rest stays
            FUZZ_CHECK(removed == text.left(found->start - 2) + text.mid(found->end));
        } else {
            // The first record has no separator before it, so the one after it goes instead:
            // removing 0 to 3 from the same text leaves mid(5), "b 2".
            FUZZ_CHECK(text.mid(found->end).isEmpty() ? removed.isEmpty()
                                                       : removed == text.mid(found->end + 2));
        }

        // Never empty, at most nine characters and free of colons, whatever the fuzzer put in
        // `value`.
        const QString renamed = QStringLiteral("n") + value.left(8).remove(QLatin1Char(':'));
        const DatabaseText replaced = ReplaceNamePart(kind, text, *found, renamed);
        FUZZ_CHECK(replaced.startsWith(text.left(found->start)));
        FUZZ_CHECK(replaced.endsWith(text.mid(found->end)));
    }
    const DatabaseText appended = AppendRecord(text, name, value);
    FUZZ_CHECK(appended.startsWith(text));
    FUZZ_CHECK(appended.endsWith(name + QLatin1Char(' ') + value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<QByteArray> fields = fuzzing::Fields(fuzzing::Bytes(data, size), 3);
    const DatabaseText text = fuzzing::Text(fields[0]);
    const QString typed = fuzzing::Text(fields[1]);
    const QString value = fuzzing::Text(fields[2]);

    for (ShortcutKind kind : {ShortcutKind::Folder, ShortcutKind::Web}) {
        const QStringList names = ListShortcutNames(kind, text);
        // Every listed name is found again, unless a lone CR (no record separator) cut it.
        const bool wellSeparated = text.count(QLatin1Char('\r')) == text.count(QStringLiteral("\r\n"));
        // Equal counts mean each CR is followed by LF; "a\rb\r\n" has two against one and is
        // exempt.
        for (const QString& name : names.mid(0, 4))
            FUZZ_CHECK(name.isEmpty() || !wellSeparated || FindShortcutRecord(kind, text, name).has_value());
        CheckEdits(kind, text, typed, value);
        // A typed name rarely matches, so a listed one is used to reach the remove and rename
        // checks.
        if (!names.isEmpty())
            CheckEdits(kind, text, names.first(), value);
    }
    if (const auto at = FindRecordByPrefix(text, typed)) {
        FUZZ_CHECK(IsRecordStart(text, *at));
        FUZZ_CHECK(text.mid(*at, typed.size()).compare(typed, Qt::CaseInsensitive) == 0);
    }
    const auto candidate = FirstAcceptedCandidate(text, typed, [](const QString&) { return true; });
    if (candidate)
        FUZZ_CHECK(text.contains(*candidate));
    // The result is dropped: this run only puts arbitrary candidates through the real predicate.
    FirstAcceptedCandidate(text, typed, IsWebAddress);
    return 0;
}
