/*
 * Checks the functions that list, find, add, rename and remove shortcut records in a database held
 * as one string, and those that turn the string into file bytes and back. A record is a name, a
 * space and a value, and CR LF stands between records but not after the last. A search returns a
 * RecordSpan that removal and renaming then take together with the same text, so a span is good
 * only for the text it was found in. The kind decides where a name ends: before a drive letter and
 * colon for Folder, before a web address for Web.
 */
#include "launcher/stores/database_file.h"
#include "launcher/stores/database_text.h"

#include <gtest/gtest.h>

namespace {

using launcher::DatabaseText;
using launcher::RecordSpan;
using launcher::ShortcutKind;

const ShortcutKind Folder = ShortcutKind::Folder;
const ShortcutKind Web = ShortcutKind::Web;

// Lets the results be compared with plain literals and printed readably when a test fails.
std::string Show(const QString& text) { return text.toStdString(); }

// Only a lower-case "w" on its own selects Web. The other strings tried, the empty one and "W"
// among them, fall back to Folder.
TEST(DatabaseText, KindFromSelectedKind) {
    EXPECT_EQ(launcher::ShortcutKindFrom(QStringLiteral("w")), Web);
    for (const char* other : {"f", "", "W", "web"})
        EXPECT_EQ(launcher::ShortcutKindFrom(QString::fromLatin1(other)), Folder) << other;
}

TEST(DatabaseText, NamePartsInFileOrder) {
    // The name runs up to the value and not to the first space: "my docs d:\docs" gives "my docs".
    // Text without a value, such as "no colon here", is skipped, and duplicates are kept. For Web,
    // "http:" without slashes is enough to end a name, and the later colon in "x/y:z" does not
    // move the cut.
    const struct { ShortcutKind kind; const char* text; QStringList names; } cases[] = {
        {Folder, "work c:\\projects\\work\r\nmy docs d:\\docs", {"work", "my docs"}},
        {Folder, "a c:\\x\r\na c:\\y", {"a", "a"}},
        {Folder, "a c:\\x\r\nno colon here\r\nb d:\\y", {"a", "b"}},
        {Folder, "nothing to cut", {}},
        {Folder, "", {}},
        {Web, "news http://a.b\r\nfiles ftp://c.d\r\nodd http:e", {"news", "files", "odd"}},
        {Web, "two words http://x/y:z", {"two words"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launcher::ListShortcutNames(c.kind, QString::fromLatin1(c.text)), c.names) << c.text;
}

TEST(DatabaseText, ExactSearchFindsTheWholeNameOnly) {
    // "abc c:\y" 0..8, CR LF, "ab c:\x" 10..17, CR LF, "last d:\z" 19..28
    const QString text = QStringLiteral("abc c:\\y\r\nab c:\\x\r\nlast d:\\z");
    // The second number is one past the record's last character: "ab c:\x" has seven characters
    // from 10, so it ends at 17, where the CR stands. "a" and "las" only begin a name, "AB"
    // differs in case and "c:\x" is a value, so none of them is found.
    const struct { const char* name; std::optional<RecordSpan> found; } cases[] = {
        {"abc", RecordSpan{0, 8}}, {"ab", RecordSpan{10, 17}}, {"last", RecordSpan{19, 28}},
        {"a", std::nullopt},      {"AB", std::nullopt},       {"c:\\x", std::nullopt},
        {"", std::nullopt},       {"las", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launcher::FindShortcutRecord(Folder, text, QString::fromLatin1(c.name)), c.found) << c.name;

    // Each name begins the one before it, so a search content with a prefix would return the
    // "news" record for "new". The second record starts at 15, after 13 characters and CR LF, and
    // its 11 characters end it at 26.
    const QString web = QStringLiteral("news http://a\r\nnew ftp://b\r\nne http:x");
    EXPECT_EQ(launcher::FindShortcutRecord(Web, web, QStringLiteral("new")), (RecordSpan{15, 26}));
    EXPECT_EQ(launcher::FindShortcutRecord(Web, web, QStringLiteral("ne")), (RecordSpan{28, 37}));
}

TEST(DatabaseText, CaseTellsRecordsApart) {
    const QString text = QStringLiteral("Abc c:\\one\r\nabc c:\\two");
    EXPECT_EQ(launcher::FindShortcutRecord(Folder, text, QStringLiteral("Abc")), (RecordSpan{0, 10}));
    EXPECT_EQ(launcher::FindShortcutRecord(Folder, text, QStringLiteral("abc")), (RecordSpan{12, 22}));
    // Accepts whatever it is offered, so the order in the text alone decides. Unlike the exact
    // search, FirstAcceptedCandidate ignores case: "ABC" matches both records and the first one's
    // value is returned.
    const auto any = [](const QString&) { return true; };
    EXPECT_EQ(launcher::FirstAcceptedCandidate(text, QStringLiteral("ABC"), any), QStringLiteral("c:\\one"));
}

TEST(DatabaseText, PrefixSearchAtRecordStartsIgnoringCase) {
    const QString text = QStringLiteral("Abc c:\\y\r\nxab c:\\z\r\nwork d:\\w");
    // A prefix counts only at the start of a record: "b" stands inside "Abc" and "xab" but is not
    // found. An empty prefix finds nothing rather than the first record.
    const struct { const char* prefix; std::optional<qsizetype> start; } cases[] = {
        {"ab", 0}, {"XA", 10}, {"wor", 20}, {"b", std::nullopt}, {"c:", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launcher::FindRecordByPrefix(text, QString::fromLatin1(c.prefix)), c.start) << c.prefix;

    // Records start after every CR LF, empty ones and CR CR LF included, never after a lone
    // CR or LF: "a c:\1" 0, CR CR LF, "ab" 9, LF, "abc" 12, CR LF, "" 17, CR LF, "xa c:\2" 19
    const QString odd = QStringLiteral("a c:\\1\r\r\nab\nabc\r\n\r\nxa c:\\2");
    // "abc" at 12 follows a lone LF and so starts no record. The empty record at 17 is followed at
    // once by its CR LF, which is why the prefixes "\r" and "\r\n" match there.
    const struct { const char* prefix; std::optional<qsizetype> start; } oddCases[] = {
        {"a", 0}, {"AB", 9}, {"abc", std::nullopt}, {"x", 19}, {"\r", 17}, {"\r\n", 17}, {"2", std::nullopt},
    };
    for (const auto& c : oddCases)
        EXPECT_EQ(launcher::FindRecordByPrefix(odd, QString::fromLatin1(c.prefix)), c.start) << c.prefix;
    // The exact search splits the text in the same way: seven characters from 19 end at 26.
    EXPECT_EQ(launcher::FindShortcutRecord(Folder, odd, QStringLiteral("xa")), (RecordSpan{19, 26}));
}

TEST(DatabaseText, LaunchCandidates) {
    // Looks only at the second character, whatever the first is. The size test keeps v[1] in range
    // for an empty or one-character value.
    const auto driveLetterFirst = [](const QString& v) { return v.size() > 1 && v[1] == QLatin1Char(':'); };
    // Makes a test that accepts exactly one value. The lambda keeps the pointer and not a copy of
    // the text, so wanted must outlive it, as the literals here do.
    const auto only = [](const char* wanted) {
        return [wanted](const QString& v) { return v == QString::fromLatin1(wanted); };
    };
    // Records with the typed name are tried in order until accept takes a value: "w" passes over
    // c:\gone and yields c:\here. IsWebAddress refuses both "http:e" and the upper-case "FTP:"
    // address. A name with nothing after it still offers an empty value, and accepting that gives
    // an empty string and not nullopt.
    const struct {
        const char* text;
        const char* typed;
        launcher::CandidateTest accept;
        std::optional<QString> value;
    } cases[] = {
        {"w c:\\gone\r\nw c:\\here", "w", only("c:\\here"), QStringLiteral("c:\\here")},
        {"abcd c:\\x", "abc", driveLetterFirst, std::nullopt},       // starts inside the longer name
        {"xabc c:\\x\r\nabc d:\\y", "abc", driveLetterFirst, QStringLiteral("d:\\y")},
        {"odd http:e\r\nodd http://ok", "odd", launcher::IsWebAddress, QStringLiteral("http://ok")},
        {"f ftp://files\r\ng FTP://no", "g", launcher::IsWebAddress, std::nullopt},
        {"f ftp://files", "F", launcher::IsWebAddress, QStringLiteral("ftp://files")},
        {"name", "name", [](const QString& v) { return v.isEmpty(); }, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launcher::FirstAcceptedCandidate(QString::fromLatin1(c.text), QString::fromLatin1(c.typed), c.accept),
                  c.value)
            << c.text;
}

TEST(DatabaseText, RemovalKeepsTheOtherRecordsAndSeparators) {
    const QString three = QStringLiteral("first c:\\1\r\nmiddle c:\\2\r\nlast c:\\3");
    // One separator goes with the record, so no empty record is left: the CR LF after "first", the
    // one before "last". Removing the only record leaves an empty text. In the last case "ab" also
    // begins the record before it, which must stay.
    const struct { QString text; const char* name; const char* left; } cases[] = {
        {three, "first", "middle c:\\2\r\nlast c:\\3"},
        {three, "middle", "first c:\\1\r\nlast c:\\3"},
        {three, "last", "first c:\\1\r\nmiddle c:\\2"},
        {QStringLiteral("only c:\\1"), "only", ""},
        {QStringLiteral("abc c:\\y\r\nab c:\\x"), "ab", "abc c:\\y"},
    };
    for (const auto& c : cases) {
        const auto found = launcher::FindShortcutRecord(Folder, c.text, QString::fromLatin1(c.name));
        // The span is dereferenced next, so a search that found nothing has to end the test here.
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(Show(launcher::RemoveRecord(c.text, *found)), c.left) << c.name;
    }
}

TEST(DatabaseText, AppendAndRenameInPlace) {
    // The first record gets no separator. Later ones are joined by a CR LF in front, and none is
    // added at the end.
    EXPECT_EQ(Show(launcher::AppendRecord(QString(), QStringLiteral("a"), QStringLiteral("c:\\x"))), "a c:\\x");
    EXPECT_EQ(Show(launcher::AppendRecord(QStringLiteral("a c:\\x"), QStringLiteral("my b"), QStringLiteral("d:\\"))),
              "a c:\\x\r\nmy b d:\\");

    // Only the name changes; the value, the separators and the order stay, whether the new name is
    // longer or shorter. "ab" may become "Abc" beside "abc", because names that differ in case are
    // different records.
    const struct { ShortcutKind kind; const char* text; const char* name; const char* newName; const char* result; } cases[] = {
        {Folder, "abc c:\\y\r\nab c:\\x\r\nz e:\\", "ab", "Abc", "abc c:\\y\r\nAbc c:\\x\r\nz e:\\"},
        {Folder, "abc c:\\y\r\nab c:\\x", "abc", "q", "q c:\\y\r\nab c:\\x"},
        {Web, "news http://a\r\nf ftp://b", "news", "daily news", "daily news http://a\r\nf ftp://b"},
        {Web, "news http://a\r\nf ftp://b", "f", "files", "news http://a\r\nfiles ftp://b"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const auto found = launcher::FindShortcutRecord(c.kind, text, QString::fromLatin1(c.name));
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(Show(launcher::ReplaceNamePart(c.kind, text, *found, QString::fromLatin1(c.newName))), c.result);
    }
}

// The text is put between double quotes and followed by CR LF, with one byte a character as in
// Windows-1252: U+00E9 becomes E9 and U+20AC becomes 80.
TEST(DatabaseFile, BytesOfTheQuotedForm) {
    EXPECT_EQ(launcher::DatabaseFileBytes(QString()), QByteArray("\"\"\r\n"));
    EXPECT_EQ(launcher::DatabaseFileBytes(QStringLiteral("a c:\\x\r\nb d:\\y")), QByteArray("\"a c:\\x\r\nb d:\\y\"\r\n"));
    EXPECT_EQ(launcher::DatabaseFileBytes(QStringLiteral("caf\u00e9 c:\\\u20ac")), QByteArray("\"caf\xe9 c:\\\x80\"\r\n"));
    // No bytes are returned for a text that could not be read back as it was: an inner quote would
    // end the quoted field early, and U+4E2D has no byte in this encoding.
    EXPECT_FALSE(launcher::DatabaseFileBytes(QStringLiteral("a\"b c:\\x")));
    EXPECT_FALSE(launcher::DatabaseFileBytes(QStringLiteral("a c:\\\u4e2d")));
}

TEST(DatabaseFile, ReadingRuleAndLayout) {
    // A quoted text runs over line ends to its closing quote, and what follows is ignored; blanks
    // and line ends before it are skipped. Without quotes only the first line up to a comma
    // counts, and without a closing quote the rest of the file is taken. Those two still give a
    // text, but layout is false for them. An empty or blank file is an empty database with a valid
    // layout.
    const struct { QByteArray bytes; const char* text; bool layout; } cases[] = {
        {"\"\"\r\n", "", true},
        {"\"a c:\\x\r\nb d:\\y\"\r\n", "a c:\\x\r\nb d:\\y", true},
        {" \r\n\"a c:\\x\"\r\nignored", "a c:\\x", true},
        {"", "", true},
        {"\r\n  ", "", true},
        {"a c:\\x, more\r\nnext", "a c:\\x", false},   // first line up to the comma
        {"\"a c:\\x\r\nno end", "a c:\\x\r\nno end", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Show(launcher::DatabaseTextOf(c.bytes)), c.text) << c.bytes.toStdString();
        EXPECT_EQ(launcher::IsDatabaseLayout(c.bytes), c.layout) << c.bytes.toStdString();
    }
}

}  // namespace
