/*
 * Adds, renames, deletes and looks up shortcut records and compares the database file byte for
 * byte afterwards. A database is one quoted text closed by a line break; inside it each record is
 * a name, a space and a value, with a line break between records. Each test puts a file in place,
 * queues the boxes it expects, calls the launcher and then checks the result, the bytes and often
 * the number of list reloads. Boxes have to be queued before the call that shows them. Deleting
 * takes a name exactly as written, while a lookup ignores case.
 */
#include "launcher/flows/database_flows.h"
#include "launcher/stores/database_file.h"
#include "launcher/stores/shortcut_database.h"
#include "platform/dosfs/dosfs.h"
#include "tests/support/install_dir_fixture.h"

#include <gtest/gtest.h>

namespace {

using launcher::AddResult;
using launcher::DatabaseText;
using launcher::DeleteResult;
using launcher::RenameResult;
using launcher::ShortcutKind;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

const ShortcutKind Folder = ShortcutKind::Folder;
const ShortcutKind Web = ShortcutKind::Web;

// Wraps records in the file layout: Db("a c:\\1") gives a quote, a c:\1, a quote and CR LF. The
// caller supplies the line breaks between records but none after the last.
QByteArray Db(const char* text) { return QByteArray("\"") + text + "\"\r\n"; }

class ShortcutDatabase : public stores_test::StoreFixture {
protected:
    // Each call starts with an empty held text, so records that survive an add must have come from
    // the file and not from a text kept from an earlier call.
    AddResult Add(ShortcutKind kind, const char* name, const char* value) {
        DatabaseText held;
        return launcher::AddShortcutRecord(app(), lists_, kind, QString::fromLatin1(name), QString::fromLatin1(value), held);
    }
    // Text and title come from the launcher's own functions, so this checks which kind's question
    // is asked and not how it is worded.
    void ExpectOverwrite(ShortcutKind kind, Answer answer) {
        ExpectBox(launcher::OverwriteQuestion(kind), launcher::OverwriteQuestionTitle(kind), Buttons::YesNo,
                  Icon::None, answer);
    }
    void ExpectUnreadable(ShortcutKind kind) {
        ExpectBox(launcher::DatabaseUnreadableMessage(kind), QStringLiteral("Velmo Strell"), Buttons::Ok,
                  Icon::Exclamation);
    }
};

TEST_F(ShortcutDatabase, AddingWritesTheFileByteForByte) {
    PutDatabase(Folder, "\"\"\r\n");
    EXPECT_EQ(Add(Folder, "work", "c:\\projects\\work"), AddResult::Added);
    EXPECT_EQ(DatabaseBytes(Folder), QByteArray("\"work c:\\projects\\work\"\r\n"));
    // The name itself contains a space and is written unchanged, so the first space of a record
    // does not have to be the end of its name.
    EXPECT_EQ(Add(Folder, "my docs", "d:\\docs"), AddResult::Added);
    EXPECT_EQ(DatabaseBytes(Folder), QByteArray("\"work c:\\projects\\work\r\nmy docs d:\\docs\"\r\n"));
    // Each of the two adds reloads the lists once.
    EXPECT_EQ(counting().reloads, 2);
}

TEST_F(ShortcutDatabase, OverwriteMovesTheRecordToTheEndAndNoLeavesIt) {
    // Answering No must leave these three records alone. Answering Yes takes a out of the front
    // and appends it with its new value, so the order becomes b, c, a.
    PutDatabase(Folder, Db("a c:\\1\r\nb c:\\2\r\nc c:\\3"));
    ExpectOverwrite(Folder, Answer::No);
    EXPECT_EQ(Add(Folder, "a", "c:\\9"), AddResult::Declined);
    EXPECT_EQ(DatabaseBytes(Folder), Db("a c:\\1\r\nb c:\\2\r\nc c:\\3"));
    EXPECT_EQ(counting().reloads, 0);

    ExpectOverwrite(Folder, Answer::Yes);
    EXPECT_EQ(Add(Folder, "a", "c:\\9"), AddResult::Added);
    EXPECT_EQ(DatabaseBytes(Folder), Db("b c:\\2\r\nc c:\\3\r\na c:\\9"));

    // With a single record, removing the old one leaves an empty text. The new record must then be
    // written without a line break in front of it.
    PutDatabase(Web, Db("only http://old"));
    ExpectOverwrite(Web, Answer::Yes);  // title "Shortcut Exists" for the web kind
    EXPECT_EQ(Add(Web, "only", "http://new"), AddResult::Added);
    EXPECT_EQ(DatabaseBytes(Web), Db("only http://new"));
    boxes_.verifyAllShown();
}

TEST_F(ShortcutDatabase, RenameKeepsThePlace) {
    PutDatabase(Folder, Db("a c:\\1\r\nb c:\\2\r\nc c:\\3"));
    EXPECT_EQ(launcher::RenameShortcutRecord(app(), lists_, Folder, "b", "New B"), RenameResult::Done);
    EXPECT_EQ(DatabaseBytes(Folder), Db("a c:\\1\r\nNew B c:\\2\r\nc c:\\3"));

    // Onto another name: Yes removes the other record, the renamed one keeps its place.
    ExpectOverwrite(Folder, Answer::Yes);
    EXPECT_EQ(launcher::RenameShortcutRecord(app(), lists_, Folder, "New B", "c"), RenameResult::Done);
    // The old c with c:\3 is dropped and New B becomes c in second place, keeping its own value
    // c:\2.
    EXPECT_EQ(DatabaseBytes(Folder), Db("a c:\\1\r\nc c:\\2"));

    ExpectOverwrite(Folder, Answer::No);
    EXPECT_EQ(launcher::RenameShortcutRecord(app(), lists_, Folder, "a", "c"), RenameResult::Declined);
    // No question is queued for this call: there is no record zz, and y is not taken either.
    EXPECT_EQ(launcher::RenameShortcutRecord(app(), lists_, Folder, "zz", "y"), RenameResult::NotFound);
    EXPECT_EQ(DatabaseBytes(Folder), Db("a c:\\1\r\nc c:\\2"));
    // The two completed renames reload the lists; the declined one and the one that found no
    // record do not.
    EXPECT_EQ(counting().reloads, 2);

    PutDatabase(Web, Db("news http://a\r\nfiles ftp://b"));
    EXPECT_EQ(launcher::RenameShortcutRecord(app(), lists_, Web, "files", "f"), RenameResult::Done);
    EXPECT_EQ(DatabaseBytes(Web), Db("news http://a\r\nf ftp://b"));
}

// Whichever record goes, one line break has to go with it, so that no blank line or trailing break
// stays in the text. Deleting the sole record leaves two quotes and a line break, which is the
// empty database and not an empty file.
TEST_F(ShortcutDatabase, DeleteClosesTheGap) {
    const char* three = "first c:\\1\r\nmiddle c:\\2\r\nlast c:\\3";
    const struct { const char* text; const char* name; QByteArray left; } cases[] = {
        {three, "first", Db("middle c:\\2\r\nlast c:\\3")},
        {three, "middle", Db("first c:\\1\r\nlast c:\\3")},
        {three, "last", Db("first c:\\1\r\nmiddle c:\\2")},
        {"only c:\\1", "only", "\"\"\r\n"},
    };
    for (const auto& c : cases) {
        PutDatabase(Folder, Db(c.text));
        EXPECT_EQ(launcher::DeleteShortcutRecord(app(), lists_, Folder, c.name), DeleteResult::Deleted) << c.name;
        EXPECT_EQ(DatabaseBytes(Folder), c.left) << c.name;
    }
    PutDatabase(Folder, Db(three));
    // Deleting respects case: Middle does not match the record middle, and the file stays as it
    // was.
    EXPECT_EQ(launcher::DeleteShortcutRecord(app(), lists_, Folder, "Middle"), DeleteResult::NotFound);
    EXPECT_EQ(DatabaseBytes(Folder), Db(three));
}

TEST_F(ShortcutDatabase, ShorterNameBesideALongerOne) {
    // The longer name stands first on purpose. A search for ab that did not check where the name
    // ends would stop at abc and change the wrong record.
    const QByteArray both = Db("abc c:\\y\r\nab c:\\x");
    PutDatabase(Folder, both);
    EXPECT_EQ(launcher::DeleteShortcutRecord(app(), lists_, Folder, "ab"), DeleteResult::Deleted);
    EXPECT_EQ(DatabaseBytes(Folder), Db("abc c:\\y"));

    PutDatabase(Folder, both);
    EXPECT_EQ(launcher::RenameShortcutRecord(app(), lists_, Folder, "ab", "z"), RenameResult::Done);
    EXPECT_EQ(DatabaseBytes(Folder), Db("abc c:\\y\r\nz c:\\x"));

    PutDatabase(Folder, both);
    // The question comes up because a record named exactly ab exists; abc alone would not be a
    // reason to ask.
    ExpectOverwrite(Folder, Answer::Yes);  // "ab" is taken
    EXPECT_EQ(Add(Folder, "ab", "d:\\new"), AddResult::Added);
    EXPECT_EQ(DatabaseBytes(Folder), Db("abc c:\\y\r\nab d:\\new"));

    PutDatabase(Folder, both);
    // Accepts a value whose second character is a colon, such as c:\x. The size test comes first
    // so that v[1] is never read from a shorter text.
    const auto driveFirst = [](const QString& v) { return v.size() > 1 && v[1] == QLatin1Char(':'); };
    // The capitals match the record ab because a lookup ignores case, yet abc before it must still
    // be passed over.
    const auto result = launcher::LookUpShortcut(app(), Folder, "AB", driveFirst);
    EXPECT_TRUE(result.available);
    EXPECT_EQ(result.value, QStringLiteral("c:\\x"));
}

TEST_F(ShortcutDatabase, NamesDifferingInCaseStayApart) {
    PutDatabase(Folder, Db("Abc c:\\one\r\nabc c:\\two"));
    const auto any = [](const QString&) { return true; };
    // Both records match ABC when case is ignored and the predicate accepts either, so the first
    // in the file wins.
    EXPECT_EQ(launcher::LookUpShortcut(app(), Folder, "ABC", any).value, QStringLiteral("c:\\one"));
    // The delete takes the second record, since it compares case where the lookup above did not.
    EXPECT_EQ(launcher::DeleteShortcutRecord(app(), lists_, Folder, "abc"), DeleteResult::Deleted);
    EXPECT_EQ(DatabaseBytes(Folder), Db("Abc c:\\one"));
}

TEST_F(ShortcutDatabase, LaunchLookUp) {
    prefix_.makeFolders("d:\\here");
    // Two records share the name w. The predicate rejects c:\gone because no such folder exists,
    // and the lookup goes on to d:\here instead of giving up at the first match.
    PutDatabase(Folder, Db("w c:\\gone\r\nw d:\\here"));
    const auto folderExists = [this](const QString& path) { return prefix_.fs().isFolder(path); };
    EXPECT_EQ(launcher::LookUpShortcut(app(), Folder, "w", folderExists).value, QStringLiteral("d:\\here"));
    EXPECT_FALSE(launcher::LookUpShortcut(app(), Folder, "x", folderExists).value);

    PutDatabase(Web, Db("odd http:x\r\nok http://y\r\nf ftp://z"));
    // Listing names does not judge the values: odd appears here although its address is turned
    // down by the lookup below.
    EXPECT_EQ(launcher::ListShortcutNames(Web, launcher::ReadDatabase(at(), Web)),
              (QStringList{"odd", "ok", "f"}));
    const auto odd = launcher::LookUpShortcut(app(), Web, "odd");
    // Available with no value means that the database was read but held nothing usable: http:x
    // lacks the two slashes. A missing database would give available as false.
    EXPECT_TRUE(odd.available);
    EXPECT_FALSE(odd.value);
    EXPECT_EQ(launcher::LookUpShortcut(app(), Web, "OK").value, QStringLiteral("http://y"));
    EXPECT_EQ(launcher::LookUpShortcut(app(), Web, "f").value, QStringLiteral("ftp://z"));
}

TEST_F(ShortcutDatabase, FileNotInTheLayoutIsNeverWrittenOver) {
    const QByteArray cases[] = {
        "abc c:\\x\r\nb c:\\y\r\n",        // no opening quote: only "abc c:\x" would be read
        "\"abc c:\\x\r\nb c:\\y\r\n",      // no closing quote
        "abc c:\\x, d c:\\y\r\n",
    };
    for (const QByteArray& bytes : cases) {
        PutDatabase(Folder, bytes);
        // Queued again before each of the three calls, because every refused change shows its own
        // box.
        ExpectUnreadable(Folder);
        EXPECT_EQ(Add(Folder, "new", "c:\\n"), AddResult::Refused);
        ExpectUnreadable(Folder);
        EXPECT_EQ(launcher::RenameShortcutRecord(app(), lists_, Folder, "abc", "z"), RenameResult::Refused);
        ExpectUnreadable(Folder);
        EXPECT_EQ(launcher::DeleteShortcutRecord(app(), lists_, Folder, "abc"), DeleteResult::Refused);
        boxes_.verifyAllShown();
        // Refusing must leave the bytes exactly as they were. Writing back just the part that
        // could be read would lose the rest.
        EXPECT_EQ(DatabaseBytes(Folder), bytes);
    }
    EXPECT_EQ(counting().reloads, 0);
}

TEST_F(ShortcutDatabase, HiddenDatabaseIsNotReplacedByTheWindowsText) {
    // The plain query does not see a hidden file, so the flow runs and is declined; the add
    // then works on the file itself, not on the text the window held.
    PutDatabase(Folder, Db("keep c:\\k"));
    // The attribute goes on after the file is written, and it alone makes the flow treat an
    // existing database as missing.
    prefix_.fs().setAttributes(DbPath(Folder), platform::dosfs::Hidden);
    ExpectBox(launcher::MissingDatabaseQuestionStart(Folder) + "C:\\VELMOS. Do you want to find it yourself?",
              "Database Missing", Buttons::YesNo, Icon::None, Answer::No);
    ExpectBox(launcher::DatabaseFailureMessage(Folder), "Database Missing", Buttons::Ok, Icon::None);
    DatabaseText held;
    // The add succeeds even though the question was answered with No and the failure was shown.
    // The held text is empty, so the surviving keep record can only come from the file.
    EXPECT_EQ(launcher::AddShortcutRecord(app(), lists_, Folder, "new", "c:\\n", held), AddResult::Added);
    EXPECT_EQ(DatabaseBytes(Folder), Db("keep c:\\k\r\nnew c:\\n"));
}

// A double quote marks the end of the stored text, so one inside a name or value would cut the
// database short. Characters outside the code page are refused as well: the accented letter and
// the euro sign pass, the Chinese character does not.
TEST_F(ShortcutDatabase, TextsADatabaseCannotHoldAreRefused) {
    const struct { QString text; std::optional<QString> problem; } cases[] = {
        {QStringLiteral("plain c:\\x"), std::nullopt},
        {QStringLiteral("caf\u00e9 \u20ac"), std::nullopt},
        {QStringLiteral("my \"docs\""), launcher::DoubleQuoteMessage},
        {QStringLiteral("c:\\\u4e2d"), launcher::NotInCodePageMessage},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launcher::ShortcutTextProblem(c.text), c.problem) << c.text.toStdString();

    PutDatabase(Folder, Db("a c:\\1"));
    ExpectBox(launcher::DoubleQuoteMessage, "Velmo Strell", Buttons::Ok, Icon::Exclamation);
    // The check shows the message itself and returns false, so its caller need not report the
    // problem again.
    EXPECT_FALSE(launcher::CheckShortcutText(app(), "a\"b"));
    ExpectBox(launcher::DoubleQuoteMessage, "Velmo Strell", Buttons::Ok, Icon::Exclamation);
    // The quote is tried in each place a user's text can enter: the name here, then the value,
    // then the new name of a rename. Each refusal shows one box.
    EXPECT_EQ(Add(Folder, "x\"y", "c:\\x"), AddResult::Refused);
    ExpectBox(launcher::DoubleQuoteMessage, "Velmo Strell", Buttons::Ok, Icon::Exclamation);
    EXPECT_EQ(Add(Folder, "x", "c:\\\"x"), AddResult::Refused);
    ExpectBox(launcher::DoubleQuoteMessage, "Velmo Strell", Buttons::Ok, Icon::Exclamation);
    EXPECT_EQ(launcher::RenameShortcutRecord(app(), lists_, Folder, "a", "\"b"), RenameResult::Refused);
    EXPECT_EQ(DatabaseBytes(Folder), Db("a c:\\1"));
}

TEST_F(ShortcutDatabase, TextsBeyond32767Characters) {
    QString text;
    // Appends numbered records until the text reaches 40000 characters, past the largest signed
    // 16-bit number, 32767, named in the test.
    for (int i = 0; text.size() < 40000; ++i)
        text = launcher::AppendRecord(text, QStringLiteral("name%1").arg(i), QStringLiteral("c:\\folder\\%1").arg(i));
    PutDatabase(Folder, *launcher::DatabaseFileBytes(text));
    EXPECT_EQ(Add(Folder, "tail", "d:\\tail"), AddResult::Added);
    const QByteArray bytes = DatabaseBytes(Folder);
    EXPECT_TRUE(bytes.endsWith("\r\ntail d:\\tail\"\r\n"));
    // The new record adds 14 characters: 2 for the line break, 4 for tail, 1 for the space and 7
    // for d:\tail. The other 4 are the two quotes and the final CR LF. Characters can be counted
    // as bytes because the text is plain ASCII.
    EXPECT_EQ(bytes.size(), text.size() + 14 + 4);
    const auto any = [](const QString&) { return true; };
    EXPECT_EQ(launcher::LookUpShortcut(app(), Folder, "tail", any).value, QStringLiteral("d:\\tail"));
    EXPECT_EQ(launcher::RenameShortcutRecord(app(), lists_, Folder, "tail", "end"), RenameResult::Done);
    EXPECT_EQ(launcher::DeleteShortcutRecord(app(), lists_, Folder, "end"), DeleteResult::Deleted);
    // After the rename and the delete the file equals the one at the start, so the 14 added
    // characters went completely, line break included.
    EXPECT_EQ(DatabaseBytes(Folder), *launcher::DatabaseFileBytes(text));
}

TEST_F(ShortcutDatabase, FailedWriteIsReportedAsNotSaved) {
    // An install directory on a drive that is not ready: nothing can be written.
    state().InstallDir = QStringLiteral("e:\\velmos");
    // The drive is held apart from the directory, so both are moved to e: together.
    state().ProgramDrive = QLatin1Char('e');
    ExpectBox(launcher::MissingDatabaseQuestionStart(Web) + "E:\\VELMOS. Do you want to find it yourself?",
              "Database Missing", Buttons::YesNo, Icon::None, Answer::No);
    ExpectBox(launcher::DatabaseFailureMessage(Web), "Database Missing", Buttons::Ok, Icon::None);
    // Declining the picker does not stop the add; it goes on to the write, and that failure has
    // its own result, distinct from Declined and Refused.
    EXPECT_EQ(Add(Web, "news", "http://n"), AddResult::NotSaved);
    EXPECT_EQ(counting().reloads, 0);
    // Queued after the add because the add only returns NotSaved. The message comes from the
    // separate call below.
    ExpectBox("The web shortcut database could not be saved.", "Velmo Strell", Buttons::Ok, Icon::Exclamation);
    launcher::ShowDatabaseNotSaved(app(), Web);
}

}  // namespace
