// The missing-database flow through the real file picker (Form16).

#include "launcher/flows/database_flows.h"
#include "launcher/pickers/file_picker_window.h"
#include "launcher/stores/shortcut_database.h"
#include "platform/ui/drive_list.h"
#include "tests/support/install_dir_fixture.h"
#include "tests/support/widget_actions.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using launcher::DatabaseAvailability;
using launcher::DatabaseText;
using launcher::ShortcutKind;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;
using testing_support::Click;

const ShortcutKind Folder = ShortcutKind::Folder;
const ShortcutKind Web = ShortcutKind::Web;

// Both questions are written out in full instead of being built from the launcher's own helpers,
// so a change of wording fails here. They name the install folder in capitals, although the tests
// put its files under c:\velmos.
const QString FolderQuestion = QStringLiteral(
    "Velmo Strell cannot find the folder shortcut database called dirname.vlm in C:\\VELMOS. Do you want to find it yourself?");
const QString WebQuestion = QStringLiteral(
    "Velmo Strell cannot find the web shortcut database called webname.vlm in C:\\VELMOS. Do you want to find it yourself?");

// Boxes and picker scripts are queued first and the launcher call that needs them comes last,
// because the flow runs its modal windows inside that call.
class MissingDatabase : public stores_test::StoreFixture {
protected:
    // Yes leads on to the picker Form16, so a test that passes Yes also has to register a picker
    // script. No goes straight to the failure box.
    void ExpectQuestion(ShortcutKind kind, Answer answer) {
        ExpectBox(kind == Web ? WebQuestion : FolderQuestion, "Database Missing", Buttons::YesNo, Icon::None, answer);
    }
    // The same box ends the flow after a No, a cancelled picker and a refused file, so the caller
    // gives no reason, just the kind.
    void ExpectFailure(ShortcutKind kind) {
        ExpectBox(kind == Web ? "The web shortcut database could not be opened"
                              : "The folder shortcut database could not be opened",
                  "Database Missing", Buttons::Ok, Icon::None);
    }

    // Each script checks the picker was opened in database mode with the kind's caption.
    void CheckPicker(QDialog& picker, ShortcutKind kind) {
        // A cast to a reference throws std::bad_cast when the window is of another type, so a
        // wrong window cannot slip through as a null pointer.
        EXPECT_EQ(dynamic_cast<launcher::FilePickerWindow&>(picker).pickerMode(), launcher::PickerMode::Database);
        EXPECT_EQ(picker.windowTitle(), QString::fromLatin1(kind == Web ? "Find web shortcut database..."
                                                                        : "Find folder shortcut database..."));
    }
    void TypeInPicker(ShortcutKind kind, const QString& path) {
        // Kind and path are captured by value because the script runs after this method has
        // returned.
        modals_.on("Form16", [=, this](QDialog& picker) {
            CheckPicker(picker, kind);
            auto* field = picker.findChild<QLineEdit*>("Text1");
            ASSERT_TRUE(field);
            QTest::keyClicks(field, path);
            Click(picker, "Command1");
        });
    }
    void DoubleClickInPicker(ShortcutKind kind, QChar drive, const QString& file) {
        modals_.on("Form16", [=, this](QDialog& picker) {
            CheckPicker(picker, kind);
            auto* drives = picker.findChild<platform::ui::DriveList*>("Drive1");
            auto* files = picker.findChild<QListWidget*>("File1");
            ASSERT_TRUE(drives && files);
            // The drive has to be chosen before the list is searched, since the list must show
            // that drive's files by then.
            ASSERT_TRUE(drives->chooseDrive(drive));
            const auto items = files->findItems(file, Qt::MatchExactly);
            // One exact match is required, which also makes items.first() valid in the next step.
            ASSERT_EQ(items.size(), 1);
            testing_support::DoubleClickInList(*files, files->visualItemRect(items.first()).center());
            Click(picker, "Command1");
        });
    }
};

TEST_F(MissingDatabase, PresentDatabaseAsksNothing) {
    // Two quotes and a line break are a database without records. It still counts as present, so
    // neither a question nor the picker appears.
    PutDatabase(Folder, "\"\"\r\n");
    EXPECT_EQ(launcher::EnsureDatabase(app(), Folder), DatabaseAvailability::Available);
    EXPECT_EQ(modals_.timesOpened("Form16"), 0);
}

TEST_F(MissingDatabase, FoundFileIsCopiedAndUsed) {
    prefix_.put("d:\\saved\\dirname.vlm", "\"old c:\\old\"\r\n");
    ExpectQuestion(Folder, Answer::Yes);
    TypeInPicker(Folder, "d:\\saved\\dirname.vlm");
    DatabaseText held;
    EXPECT_EQ(launcher::AddShortcutRecord(app(), lists_, Folder, "new", "c:\\new", held), launcher::AddResult::Added);
    boxes_.verifyAllShown();
    // The add that started the flow carries on with the copied file: the new record goes after the
    // old one, inside the closing quote and behind a line break.
    EXPECT_EQ(DatabaseBytes(Folder), QByteArray("\"old c:\\old\r\nnew c:\\new\"\r\n"));
    // The picked file keeps its single record, which shows that the add wrote to the copy in the
    // install directory.
    EXPECT_EQ(prefix_.bytes("d:\\saved\\dirname.vlm"), QByteArray("\"old c:\\old\"\r\n"));
}

TEST_F(MissingDatabase, FileInADriveRootIsCopiedFromTheRoot) {
    prefix_.put("a:\\webname.vlm", "\"news http://n\"\r\n");
    prefix_.put("a:\\other.vlm", "\"\"\r\n");
    ExpectQuestion(Web, Answer::Yes);
    DoubleClickInPicker(Web, 'a', "webname.vlm");
    const auto found = launcher::LookUpShortcut(app(), Web, "news");
    EXPECT_TRUE(found.available);
    EXPECT_EQ(found.value, QStringLiteral("http://n"));
    EXPECT_EQ(DatabaseBytes(Web), QByteArray("\"news http://n\"\r\n"));
}

TEST_F(MissingDatabase, WrongFileNameIsRefused) {
    prefix_.put("d:\\saved\\DIRNAME.VLM", "\"a c:\\a\"\r\n");
    prefix_.put("d:\\saved\\webname.old", "\"a http://a\"\r\n");
    prefix_.put("c:\\velmos\\webname.vlm", "\"\"\r\n");
    // The name has to match exactly: capitals are refused, so is another extension, and so is no
    // name at all.
    const struct { ShortcutKind kind; const char* typed; } cases[] = {
        {Folder, "d:\\saved\\DIRNAME.VLM"},
        {Web, "d:\\saved\\webname.old"},
        {Folder, ""},  // Open with an empty path
    };
    // Scripts of one window run in the order registered.
    for (const auto& c : cases)
        TypeInPicker(c.kind, QString::fromLatin1(c.typed));
    // Registered fourth, so it is left over for the last EnsureDatabase call, after the three
    // typed scripts have been used up in the loop.
    DoubleClickInPicker(Folder, 'c', "webname.vlm");
    for (const auto& c : cases) {
        // The database must be absent or no question would come. In the second round this removes
        // the webname.vlm put above.
        prefix_.fs().removeFile(DbPath(c.kind));
        ExpectQuestion(c.kind, Answer::Yes);
        ExpectFailure(c.kind);
        EXPECT_EQ(launcher::EnsureDatabase(app(), c.kind), DatabaseAvailability::Unavailable) << c.typed;
        boxes_.verifyAllShown();
        // A null byte array stands for no file at all, so a refused pick must not even leave an
        // empty database behind.
        EXPECT_TRUE(DatabaseBytes(c.kind).isNull()) << c.typed;
    }
    // In the install directory itself a double-click on the other kind's file is refused too.
    ExpectQuestion(Folder, Answer::Yes);
    // The web round of the loop deleted this file, and the picker needs it in its list for the
    // double-click.
    prefix_.put("c:\\velmos\\webname.vlm", "\"\"\r\n");
    ExpectFailure(Folder);
    EXPECT_EQ(launcher::EnsureDatabase(app(), Folder), DatabaseAvailability::Unavailable);
}

TEST_F(MissingDatabase, NoShowsTheFailureOnce) {
    ExpectQuestion(Folder, Answer::No);
    ExpectFailure(Folder);
    // The predicate would accept any value, so the missing result comes from the database being
    // unavailable and not from a rejected value.
    const auto found = launcher::LookUpShortcut(app(), Folder, "work", [](const QString&) { return true; });
    boxes_.verifyAllShown();
    EXPECT_FALSE(found.available);
    // One question and one failure box. A lookup that reported the failure a second time would
    // make three.
    EXPECT_EQ(boxes_.shown().size(), 2);
    EXPECT_EQ(modals_.timesOpened("Form16"), 0);
}

TEST_F(MissingDatabase, CancelCopiesNothing) {
    prefix_.put("d:\\saved\\dirname.vlm", "\"a c:\\a\"\r\n");
    ExpectQuestion(Folder, Answer::Yes);
    // Command2 leaves the picker without a choice. A usable dirname.vlm lies on d:, so the absent
    // copy below is due to the cancel.
    modals_.on("Form16", [](QDialog& picker) { Click(picker, "Command2"); });
    ExpectFailure(Folder);
    EXPECT_EQ(launcher::EnsureDatabase(app(), Folder), DatabaseAvailability::Unavailable);
    EXPECT_TRUE(DatabaseBytes(Folder).isNull());
}

TEST_F(MissingDatabase, RenameAndDeleteStopWithoutADatabase) {
    // The rename asks twice: once for its name check, once before it changes the file.
    for (int i = 0; i < 2; ++i) {
        ExpectQuestion(Folder, Answer::No);
        ExpectFailure(Folder);
    }
    EXPECT_EQ(launcher::RenameShortcutRecord(app(), lists_, Folder, "a", "b"), launcher::RenameResult::Unavailable);
    // Deleting needs one pair of boxes where the rename needed two, and this one is for the other
    // kind.
    ExpectQuestion(Web, Answer::No);
    ExpectFailure(Web);
    EXPECT_EQ(launcher::DeleteShortcutRecord(app(), lists_, Web, "a"), launcher::DeleteResult::Unavailable);
    boxes_.verifyAllShown();
    EXPECT_TRUE(DatabaseBytes(Folder).isNull());
    EXPECT_TRUE(DatabaseBytes(Web).isNull());
    // The lists are not reloaded when nothing was changed.
    EXPECT_EQ(counting().reloads, 0);
}

}  // namespace
