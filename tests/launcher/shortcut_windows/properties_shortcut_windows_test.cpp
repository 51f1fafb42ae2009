// The folder and web shortcut properties window (Form28) and its rename window (Form7).
#include "launcher/flows/database_flows.h"
#include "launcher/stores/shortcut_database.h"
#include "tests/launcher/shortcut_windows/properties_test_app.h"
#include "tests/support/full_disk.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

using namespace testing_support;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

const QString kFolderDatabase = QStringLiteral("c:\\velmos\\dirname.vlm");
const QString kWebDatabase = QStringLiteral("c:\\velmos\\webname.vlm");

// The tests call this only on the rename window (Form7); the path field of the properties window
// has its own object name, PathField.
QLineEdit* NameField(QDialog& d) { return Child<QLineEdit>(d, "NameField"); }

// Shared steps for driving the two windows. A test first calls Select, then queues the boxes it
// expects and registers any rename script, and only then calls OpenProperties. The clicks happen
// inside that call, so anything queued after it comes too late.
class ShortcutPropertiesTest : public PropertiesFixture {
protected:
    // A record is the name, a space and the location; records are joined by CRLF with none after
    // the last. With "work" between two others, a rename that moved its record would fail the byte
    // comparison even if the text were right.
    ShortcutPropertiesTest() {
        prefix_.put(kFolderDatabase, DatabaseBytes("docs c:\\b\r\nwork c:\\work\r\nz c:\\z"));
        prefix_.put(kWebDatabase, DatabaseBytes("news http://news.example\r\nfiles ftp://files.example"));
    }

    // The Options window's state after a click on a folder ("f") or web ("w") shortcut and
    // the lookup of its location.
    void Select(const char* kind, const QString& name, const QString& location) {
        // The name goes to two places: the selection itself, and currentWeb for "w" or
        // currentFolder for anything else. Both have to agree with the kind, as they would after a
        // real click.
        auto& selection = options().selection();
        selection.SelectedKind = QString::fromLatin1(kind);
        selection.SelectedName = name;
        selection.SelectedLocation = location;
        (selection.SelectedKind == QLatin1String("w") ? options().currentWeb : options().currentFolder) = name;
    }

    // Opens Form28 on the selection; the script runs in it.
    void OpenProperties(std::function<void(QDialog&)> script) {
        ScriptFor(QStringLiteral("Form28"), std::move(script));
        app().showShortcutPropertiesWindow();
        // This check runs at the end of each opening, so a test that loops over cases queues the
        // boxes for one case at a time.
        boxes_.verifyAllShown();
    }

    // The question quotes the old name, not the newly typed one: changing "work" to "Work" still
    // asks about "(work)".
    void ExpectRenameQuestion(const QString& oldName, Answer answer) {
        boxes_.expect(QStringLiteral("Are you sure you want to rename: (") + oldName + QStringLiteral(")?"),
                      QStringLiteral("Rename Shortcut"), Buttons::OkCancel, Icon::None, answer);
    }
};

// One row per shortcut kind. The picture fields hold object names of labels, and both labels must
// exist in the window whichever kind is shown.
struct OpeningCase {
    const char* kind;
    const char* name;
    const char* location;
    const char* changeCaption;
    const char* shownPicture;
    const char* hiddenPicture;
};

TEST_F(ShortcutPropertiesTest, ShowsTheSelectedShortcutWithItsKindsPictureAndMenuItem) {
    const OpeningCase cases[] = {
        {"f", "work", "c:\\work", "Change folder path", "FolderPicture", "WebPicture"},
        {"w", "news", "http://news.example", "Change URL address", "WebPicture", "FolderPicture"},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.kind);
        Select(c.kind, QString::fromLatin1(c.name), QString::fromLatin1(c.location));
        // The lambda captures the loop's row by reference. That is sound because the script runs
        // before OpenProperties returns, while the row is still alive.
        OpenProperties([&](QDialog& d) {
            EXPECT_EQ(QStringLiteral("Properties of: ") + QString::fromLatin1(c.name), d.windowTitle());
            // The two hints are combined in one mask, so the check fails if either button is
            // present.
            EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "fixed border";
            // Twips convert to pixels at 15 to one: 2970 / 15 = 198 and 2775 / 15 = 185. The other
            // sizes and positions given in twips follow the same rule.
            EXPECT_EQ(QPoint(198, 185), d.pos());  // 2970,2775 twips
            EXPECT_EQ(QSize(351, 71), Child<QWidget>(d, "ClientArea")->size());  // 5265 by 1065 twips

            EXPECT_EQ(QStringLiteral("Path:"), Child<QLabel>(d, "PathLabel")->text());
            auto* path = Child<QLineEdit>(d, "PathField");
            EXPECT_EQ(QString::fromLatin1(c.location), path->text());
            EXPECT_EQ(QRect(40, 8, 297, 22), path->geometry());
            auto* picture = Child<QLabel>(d, c.shownPicture);
            // A widget counts as visible only while its window is shown too, so this has to be
            // checked inside the script. It also gives the hidden-picture check below its meaning,
            // since that one would pass trivially in a closed window.
            EXPECT_TRUE(picture->isVisible());
            EXPECT_EQ(QRect(8, 32, 33, 33), picture->geometry());
            EXPECT_FALSE(Child<QLabel>(d, c.hiddenPicture)->isVisible());

            auto* menu = Child<QMenu>(d, "ShortcutOptions");
            EXPECT_EQ(QStringLiteral("&Shortcut Options"), menu->title());
            QStringList items;
            for (QAction* item : menu->actions())
                items.append(item->text());
            // The list comparison covers order and count as well as text; only the third caption
            // depends on the kind.
            EXPECT_EQ((QStringList{QStringLiteral("Rename Shortcut"), QStringLiteral("Delete Shortcut"),
                                   QString::fromLatin1(c.changeCaption)}),
                      items);

            auto* close = Child<QPushButton>(d, "CloseButton");
            EXPECT_EQ(QRect(120, 40, 81, 25), close->geometry());
            EXPECT_EQ(QRect(240, 40, 49, 25), Child<QPushButton>(d, "HelpButton")->geometry());
            Click(d, "HelpButton");
            EXPECT_TRUE(d.isVisible());
            // Close is the default button: Enter in the path field presses it.
            EXPECT_TRUE(close->isDefault());
            QTest::keyClick(path, Qt::Key_Return);
            EXPECT_FALSE(d.isVisible());
        });
    }
    // Help is clicked once per row, so two rows leave two identical entries.
    EXPECT_EQ((QStringList{QStringLiteral("3075"), QStringLiteral("3075")}), help_.positions);
    // Opening, asking for help and closing change no record, so the lists must not be reloaded.
    EXPECT_EQ(0, lists_.reloads);
}

TEST_F(ShortcutPropertiesTest, RenamingWorkToWorkStoresTheNewCaseInPlaceAndClosesBothWindows) {
    Select("f", QStringLiteral("work"), QStringLiteral("c:\\work"));
    // The answers are used in order: the first Save click meets Cancel, the second meets Ok. No
    // overwrite question is queued, so a name that differs from its own record only in letter case
    // must not count as already existing.
    ExpectRenameQuestion(QStringLiteral("work"), Answer::Cancel);
    ExpectRenameQuestion(QStringLiteral("work"), Answer::Ok);
    modals_.on(QStringLiteral("Form7"), [&](QDialog& d) {
        EXPECT_EQ(QStringLiteral("Rename"), d.windowTitle());
        EXPECT_EQ(Qt::Window, d.windowType()) << "an ordinary window, with a task-bar entry";
        EXPECT_TRUE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_NE(d.minimumSize(), d.maximumSize()) << "sizeable border";
        EXPECT_EQ(QSize(217, 72), d.size());  // 3255 by 1080 twips
        EXPECT_EQ(QPoint(252, 234), d.pos());  // 3780,3510 twips
        EXPECT_EQ(QStringLiteral("Name:"), Child<QLabel>(d, "NameLabel")->text());
        EXPECT_EQ(QRect(48, 8, 161, 21), NameField(d)->geometry());
        // The old name starts out fully selected, so the typing below replaces it. Without the
        // selection the field would end up holding both names.
        EXPECT_EQ(QStringLiteral("work"), NameField(d)->selectedText());

        QTest::keyClicks(NameField(d), QStringLiteral("Work"));
        Click(d, "SaveButton");
        EXPECT_TRUE(d.isVisible()) << "Cancel to the question keeps the window open";
        EXPECT_EQ(DatabaseBytes("docs c:\\b\r\nwork c:\\work\r\nz c:\\z"), prefix_.bytes(kFolderDatabase));
        Click(d, "SaveButton");
        EXPECT_FALSE(d.isVisible());
    });
    OpenProperties([&](QDialog& d) {
        Choose(d, "RenameShortcut");
        // By the time Choose returns, the rename window has been dealt with, and a stored rename
        // has closed the properties window as well.
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(DatabaseBytes("docs c:\\b\r\nWork c:\\work\r\nz c:\\z"), prefix_.bytes(kFolderDatabase));
    // Only the confirmed save reloads the lists; the cancelled attempt before it adds nothing.
    EXPECT_EQ(1, lists_.reloads);
}

// The before and after texts are full database contents, so a row also fixes the order of the
// records that remain.
struct OverwriteCase {
    const char* kind;
    QString database;
    Answer answer;
    QString question;
    // The two kinds differ in the capital of the second word, and the comparison is exact.
    QString title;
    QByteArray before;
    QByteArray after;
};

// In the Yes row, "a" takes the name "b": the result is "b c:\a" in a's old place, the former "b
// c:\b" is gone, and "c" is untouched. In the No row the database stays as it was.
TEST_F(ShortcutPropertiesTest, RenamingOntoAnotherNameAsksTheKindsOverwriteQuestion) {
    const OverwriteCase cases[] = {
        {"f", kFolderDatabase, Answer::Yes, QStringLiteral("This folder shortcut already exists. Do you want to overwrite it?"),
         QStringLiteral("Shortcut exists"), "a c:\\a\r\nb c:\\b\r\nc c:\\c", "b c:\\a\r\nc c:\\c"},
        {"w", kWebDatabase, Answer::No, QStringLiteral("This web shortcut already exists. Do you want to overwrite it?"),
         QStringLiteral("Shortcut Exists"), "a http://a\r\nb http://b", "a http://a\r\nb http://b"},
    };
    for (const OverwriteCase& c : cases) {
        const bool yes = c.answer == Answer::Yes;
        SCOPED_TRACE(yes ? "Yes" : "No");
        // This replaces the records the fixture stored, so each row starts from its own content.
        prefix_.put(c.database, DatabaseBytes(c.before));
        Select(c.kind, QStringLiteral("a"), QStringLiteral("c:\\a"));
        ExpectRenameQuestion(QStringLiteral("a"), Answer::Ok);
        boxes_.expect(c.question, c.title, Buttons::YesNo, Icon::None, c.answer);
        ScriptFor(QStringLiteral("Form7"), [&](QDialog& d) {
            NameField(d)->setText(QStringLiteral("b"));
            Click(d, "SaveButton");
            EXPECT_EQ(!yes, d.isVisible());
            // After Yes the window has already closed itself; after No the script has to leave
            // through Cancel.
            if (d.isVisible())
                Click(d, "CancelButton");
        });
        OpenProperties([&](QDialog& d) {
            Choose(d, "RenameShortcut");
            EXPECT_EQ(!yes, d.isVisible()) << "No leaves both windows open";
            if (d.isVisible())
                Click(d, "CloseButton");
        });
        EXPECT_EQ(DatabaseBytes(c.after), prefix_.bytes(c.database));
    }
}

TEST_F(ShortcutPropertiesTest, RenameRefusesNamesThatNoLookupCouldReadAgain) {
    const QByteArray before = prefix_.bytes(kFolderDatabase);
    // An empty name and one of spaces alone get the same message. A line break would split a
    // record: "two" would end one line and "lines c:\work" would begin another.
    const std::pair<QString, QString> refused[] = {
        {QString(), QStringLiteral("No shortcut name has been entered")},
        {QStringLiteral("   "), QStringLiteral("No shortcut name has been entered")},
        {QStringLiteral("my:docs"), QStringLiteral("Your shortcut name must not contain colons")},
        {QStringLiteral("two\r\nlines"), QStringLiteral("Your shortcut name must not contain line breaks")},
        {QStringLiteral("say \"hi\""), launcher::DoubleQuoteMessage},
        {QStringLiteral("k\u0101ne"), launcher::NotInCodePageMessage},
    };
    for (const auto& [name, message] : refused)
        boxes_.expect(message, QStringLiteral("Rename Shortcut"), Buttons::Ok, Icon::Exclamation);
    // Seven Save clicks follow but only one rename question is queued, after all the refusals. A
    // refused name must therefore be turned down before the question is asked.
    ExpectRenameQuestion(QStringLiteral("work"), Answer::Ok);
    Select("f", QStringLiteral("work"), QStringLiteral("c:\\work"));
    modals_.on(QStringLiteral("Form7"), [&](QDialog& d) {
        for (const auto& [name, message] : refused) {
            SCOPED_TRACE(name.toStdString());
            NameField(d)->setText(name);
            Click(d, "SaveButton");
            EXPECT_TRUE(d.isVisible());
            // The refused text stays in the field, so the user can correct it instead of typing it
            // again.
            EXPECT_EQ(name, NameField(d)->text());
            EXPECT_EQ(before, prefix_.bytes(kFolderDatabase));
        }
        // Letter case and inner spaces stay as typed.
        NameField(d)->setText(QStringLiteral("My  Work"));
        Click(d, "SaveButton");
    });
    OpenProperties([&](QDialog& d) { Choose(d, "RenameShortcut"); });
    // The stored name contains spaces itself, so the first space in a record does not always end
    // the name.
    EXPECT_EQ(DatabaseBytes("docs c:\\b\r\nMy  Work c:\\work\r\nz c:\\z"), prefix_.bytes(kFolderDatabase));
}

struct DeleteCase {
    const char* name;
    Answer answer;
    // Kept apart from the answer because Ok alone does not close the window: for "gone" there is
    // no record to delete, and it stays open.
    bool closes;
    QByteArray after;
};

// The rows share one database and depend on their order: "docs" must survive the cancelled first
// row to be deleted in the third.
TEST_F(ShortcutPropertiesTest, DeleteAsksAndClosesOnlyWhenTheRecordIsGone) {
    const QByteArray all = "docs c:\\b\r\nwork c:\\work\r\nz c:\\z";
    const DeleteCase cases[] = {
        {"docs", Answer::Cancel, false, all},
        {"gone", Answer::Ok, false, all},  // changed behind the window's back: nothing said
        {"docs", Answer::Ok, true, "work c:\\work\r\nz c:\\z"},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The location becomes "docs ", which does not match the stored "c:\b". The third row
        // still expects the record to go, so a delete must find it by name.
        Select("f", QString::fromLatin1(c.name), QString::fromLatin1(c.name) + QLatin1Char(' '));
        boxes_.expect(QStringLiteral("Are you sure you want to delete: (") + QString::fromLatin1(c.name) +
                          QStringLiteral(")?"),
                      QStringLiteral("Delete Shortcut"), Buttons::OkCancel, Icon::None, c.answer);
        OpenProperties([&](QDialog& d) {
            Choose(d, "DeleteShortcut");
            EXPECT_EQ(!c.closes, d.isVisible());
            if (d.isVisible())
                Click(d, "CloseButton");
        });
        EXPECT_EQ(DatabaseBytes(c.after), prefix_.bytes(kFolderDatabase));
    }
    // Of the three rows only the last changes the database, hence a single reload.
    EXPECT_EQ(1, lists_.reloads);
}

// On a full disk a rename or a delete is reported as not saved in the kind's words; both
// windows stay open and the database keeps every byte.
TEST_F(ShortcutPropertiesTest, FullDiskRenameOrDeleteIsReportedAndTheDatabaseStays) {
    const struct {
        const char* kind;
        const char* name;
        const char* location;
        const char* notSaved;
    } kinds[] = {
        {"f", "work", "c:\\work", "The folder shortcut database could not be saved."},
        {"w", "news", "http://news.example", "The web shortcut database could not be saved."},
    };
    // One snapshot of the whole folder serves all four passes, so a failed save may not alter
    // either database.
    const QStringList before = FolderState(prefix_.fs(), QStringLiteral("c:\\velmos"));
    for (const auto& k : kinds) {
        for (bool rename : {true, false}) {
            SCOPED_TRACE(std::string(k.name) + (rename ? ": rename" : ": delete"));
            const QString name = QString::fromLatin1(k.name);
            Select(k.kind, name, QString::fromLatin1(k.location));
            if (rename)
                ExpectRenameQuestion(name, Answer::Ok);
            else
                boxes_.expect(QStringLiteral("Are you sure you want to delete: (") + name + QStringLiteral(")?"),
                              QStringLiteral("Delete Shortcut"), Buttons::OkCancel, Icon::None, Answer::Ok);
            // Queued after the question, because the failure can only be reported once the user
            // has agreed and the write has been tried.
            boxes_.expect(QString::fromLatin1(k.notSaved), QStringLiteral("Velmo Strell"), Buttons::Ok,
                          Icon::Exclamation);
            // Needed only on the rename pass; a delete goes from the question straight to the
            // write.
            ScriptFor(QStringLiteral("Form7"), [&](QDialog& d) {
                QTest::keyClicks(NameField(d), QStringLiteral("renamed"));
                {
                    // The disk is full only within this block, so the condition covers the one
                    // click that writes and ends before the windows are checked and closed.
                    FullDisk full;
                    Click(d, "SaveButton");
                }
                EXPECT_TRUE(d.isVisible());
                Click(d, "CancelButton");
            });
            OpenProperties([&](QDialog& d) {
                if (rename) {
                    // No full disk is set up here, since the rename script makes its own around
                    // the Save click.
                    Choose(d, "RenameShortcut");
                } else {
                    FullDisk full;
                    Choose(d, "DeleteShortcut");
                }
                EXPECT_TRUE(d.isVisible());
                Click(d, "CloseButton");
            });
            EXPECT_EQ(FolderState(prefix_.fs(), QStringLiteral("c:\\velmos")), before);
        }
    }
    EXPECT_EQ(0, lists_.reloads);
}

TEST_F(ShortcutPropertiesTest, ChangePathOpensTheKindsWindowAndClosesAfterASave) {
    const std::pair<const char*, const char*> kinds[] = {{"f", "Form22"}, {"w", "Form23"}};
    for (bool saves : {false, true}) {
        for (const auto& [kind, form] : kinds) {
            SCOPED_TRACE(std::string(form) + (saves ? " saved" : " cancelled"));
            // The record of opened windows carries over between passes; without clearing it, the
            // second pass would compare two entries with one.
            changes_.changeWindows.clear();
            changes_.changeSaves = saves;
            Select(kind, QStringLiteral("work"), QStringLiteral("c:\\work"));
            OpenProperties([&](QDialog& d) {
                Choose(d, "ChangePath");
                // Cancelling the change leaves the properties window open for another choice,
                // while a save closes it.
                EXPECT_EQ(!saves, d.isVisible());
                if (d.isVisible())
                    Click(d, "CloseButton");
            });
            // Exactly one window may have been opened, and it must be the one belonging to the
            // kind.
            EXPECT_EQ(QStringList{QString::fromLatin1(form)}, changes_.changeWindows);
        }
    }
}

}  // namespace
