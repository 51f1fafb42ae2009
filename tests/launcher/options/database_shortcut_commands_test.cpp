// What the Options window does with a folder or web shortcut: Properties, Delete and Execute.

#include "tests/launcher/options/options_fixture.h"
#include "tests/support/accessibility.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

using namespace options_tests;
using platform::shell::ShellCall;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

// Each record is a name, a blank and the location, and a name may hold blanks itself. 'docs' is
// also the tail of 'my docs', so a search that does not start at the beginning of a record would
// find c:\alpha instead of c:\beta. The web list has the same trap in 'old' and 'my old'.
const QByteArray Folders = "my docs c:\\alpha\r\ndocs c:\\beta\r\ngone c:\\gone\r\nab c:\\ab";
const QByteArray Webs = "ms http://www.example.com/Home\r\nmy old ftp://one.example.org\r\nold ftp://two.example.org\r\n"
                        "bad http:no-slashes";

// Fixture with four folder and four web shortcuts. On disk c:\gone is left out, so its shortcut
// points at nothing, while c:\ab exists and is refused for its short name alone.
class DatabaseShortcutCommandsTest : public OptionsFixture {
protected:
    // The base constructor has already put empty databases and started the launcher; these calls
    // overwrite them before a test opens the Options window.
    DatabaseShortcutCommandsTest() {
        for (const char* folder : {"c:\\alpha", "c:\\beta", "c:\\ab"})
            prefix_.makeFolders(QString::fromLatin1(folder));
        PutDatabase("dirname.vlm", Folders);
        PutDatabase("webname.vlm", Webs);
    }
    // Shows the view of the list and clicks the name in it.
    static QListWidget* ChooseIn(QDialog& d, const char* list, const QString& name) {
        // Any list but List3 brings up the folder view, so File1 cannot be chosen through here.
        // The view comes first because a click needs a visible list.
        ClickButton(d, QByteArray(list) == "List3" ? "WebShortcutsOption" : "FolderShortcutsOption");
        QListWidget* shortcuts = List(d, list);
        Click(shortcuts, name);
        return shortcuts;
    }
    // A folder is opened by starting explorer.exe with the folder as its argument and the install
    // folder as the working folder; web addresses go through ShellExecute instead.
    static ShellCall FileManagerCall(const QString& folder) {
        return {ShellCall::Kind::StartProgram, QString(), QStringLiteral("c:\\windows\\explorer.exe ") + folder,
                QString(), QStringLiteral("c:\\velmos")};
    }
    void ExpectFailure(const char* text) {
        ExpectBox(QString::fromLatin1(text), QStringLiteral("Velmo Strell"), Buttons::Ok, Icon::Exclamation);
    }
    QByteArray FolderDatabase() { return prefix_.bytes(InInstallDir(QStringLiteral("dirname.vlm"))); }
};

// Properties looks the stored value up: any drive-letter path (a folder that has gone too), an
// http:// or ftp:// address of a record that starts with the name; else the name shows.
TEST_F(DatabaseShortcutCommandsTest, PropertiesShowsTheStoredValue) {
    const struct { const char* list; const char* name; const char* location; const char* kind; } cases[] = {
        {"List2", "docs", "c:\\beta", "f"},
        {"List2", "my docs", "c:\\alpha", "f"},
        {"List2", "gone", "c:\\gone", "f"},
        {"List3", "ms", "http://www.example.com/Home", "w"},
        {"List3", "old", "ftp://two.example.org", "w"},
        {"List3", "my old", "ftp://one.example.org", "w"},
        {"List3", "bad", "bad", "w"},
    };
    OpenOptions([&](QDialog& d) {
        for (const auto& c : cases) {
            for (bool byPopup : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (byPopup ? " pop-up" : " double-click"));
                const QString name = QString::fromLatin1(c.name);
                QListWidget* list = ChooseIn(d, c.list, name);
                // The window stays open for the whole table and openings pile up, so the record is
                // emptied to make openings[0] this pass's own.
                opened().openings.clear();
                if (byPopup) {
                    // The caption carries the name of the entry. value(0) gives an empty string
                    // when no pop-up opened, so the comparison fails without an index out of
                    // range.
                    EXPECT_EQ(QStringLiteral("Properties of ") + name,
                              RightClickAndChoose(list, name, "prop2").value(0));
                } else {
                    DoubleClick(list, name);
                }
                ASSERT_EQ(QStringList{QStringLiteral("Form28")}, OpenedForms());
                const launcher::OptionsSelection& s = opened().openings[0].selection;
                EXPECT_EQ(name, s.SelectedName);
                EXPECT_EQ(QString::fromLatin1(c.location), s.SelectedLocation);
                EXPECT_EQ(QString::fromLatin1(c.kind), s.SelectedKind);
                EXPECT_EQ(name, list->currentItem()->text());
            }
        }
        Close(d);
    });
    EXPECT_TRUE(boxes_.shown().isEmpty());
}

// The pop-up's Properties and Delete take the kind of the last click and the current item of
// that kind's list, whichever list the pop-up opened over.
TEST_F(DatabaseShortcutCommandsTest, PopupCommandsFollowTheLastClick) {
    OpenOptions([&](QDialog& d) {
        // docs stays current in the folder list while the later click on ms sets the kind to web.
        QListWidget* folders = ChooseIn(d, "List2", QStringLiteral("docs"));
        ChooseIn(d, "List3", QStringLiteral("ms"));
        // Switching the view by its button is no click in a list, so the last click is still the
        // one on ms.
        ClickButton(d, "FolderShortcutsOption");
        // The caption names docs, the entry under the pop-up, but the form is opened for ms.
        EXPECT_EQ(QStringLiteral("Properties of docs"), RightClickAndChoose(folders, QStringLiteral("docs"), "prop2").value(0));
        ASSERT_EQ(1, opened().openings.size());
        EXPECT_EQ(QStringLiteral("ms"), opened().openings[0].selection.SelectedName);
        EXPECT_EQ(QStringLiteral("http://www.example.com/Home"), opened().openings[0].selection.SelectedLocation);
        Close(d);
    });
}

// Records "my docs" and "docs": every command on docs works on the second record only.
TEST_F(DatabaseShortcutCommandsTest, CommandsActOnTheRecordOfTheExactName) {
    ExpectBox(QStringLiteral("Are you sure you want to delete: (docs)?"), QStringLiteral("Delete Shortcut"),
              Buttons::OkCancel, Icon::None, Answer::Ok);
    PutFileShortcut(QStringLiteral("alpha"), QStringLiteral("c:\\alpha"), QStringLiteral("c:\\alpha\\a.txt"));
    PutFileShortcut(QStringLiteral("beta"), QStringLiteral("c:\\beta"), QStringLiteral("c:\\beta\\b.txt"));
    OpenOptions([&](QDialog& d) {
        QListWidget* files = List(d, "File1");
        Click(files, QStringLiteral("beta"));
        QListWidget* folders = ChooseIn(d, "List2", QStringLiteral("docs"));
        // Executing empties SelectedShortcut, so docs is clicked again to have a choice for the
        // delete.
        RightClickAndChoose(folders, QStringLiteral("docs"), "exec2");
        EXPECT_TRUE(Selection(d).SelectedShortcut.isEmpty());
        Click(folders, QStringLiteral("docs"));
        RightClickAndChoose(folders, QStringLiteral("docs"), "del2");
        EXPECT_EQ((QStringList{"my docs", "gone", "ab"}), Entries(folders));
        // The reload shows the file shortcuts with their option chosen, the focus in their
        // list at the entry left there, current but not chosen again.
        EXPECT_FALSE(folders->isVisible());
        EXPECT_TRUE(files->isVisible());
        EXPECT_TRUE(d.findChild<QRadioButton*>(QStringLiteral("FileShortcutsOption"))->isChecked());
        EXPECT_EQ(files, d.focusWidget());
        ASSERT_NE(nullptr, files->currentItem());
        EXPECT_EQ(QStringLiteral("beta"), files->currentItem()->text());
        EXPECT_FALSE(files->currentItem()->isSelected());
        // The text recorded by the click outlives the record it stood for.
        EXPECT_EQ(QStringLiteral("dir docs"), Selection(d).SelectedShortcut);
        Close(d);
    });
    EXPECT_EQ(QList<ShellCall>{FileManagerCall(QStringLiteral("c:\\beta"))}, shell_.calls());
    // The record goes with its line end, leaving no blank line between its neighbours, and the
    // quotes stay around the whole.
    EXPECT_EQ(QByteArray("\"my docs c:\\alpha\r\ngone c:\\gone\r\nab c:\\ab\"\r\n"), FolderDatabase());
}

// The first box is answered with Cancel and the second with OK. The second right-click comes
// without a new click on the entry, so a cancelled delete must leave the choice usable.
TEST_F(DatabaseShortcutCommandsTest, DeleteChangesNothingUnlessConfirmed) {
    ExpectBox(QStringLiteral("Are you sure you want to delete: (my docs)?"), QStringLiteral("Delete Shortcut"),
              Buttons::OkCancel, Icon::None, Answer::Cancel);
    ExpectBox(QStringLiteral("Are you sure you want to delete: (my docs)?"), QStringLiteral("Delete Shortcut"),
              Buttons::OkCancel, Icon::None, Answer::Ok);
    OpenOptions([&](QDialog& d) {
        QListWidget* folders = ChooseIn(d, "List2", QStringLiteral("my docs"));
        RightClickAndChoose(folders, QStringLiteral("my docs"), "del2");
        EXPECT_EQ('"' + Folders + "\"\r\n", FolderDatabase());
        EXPECT_EQ(4, folders->count());
        RightClickAndChoose(folders, QStringLiteral("my docs"), "del2");
        Close(d);
    });
    EXPECT_EQ(QByteArray("\"docs c:\\beta\r\ngone c:\\gone\r\nab c:\\ab\"\r\n"), FolderDatabase());
}

// A folder that has gone, or whose own name has only two characters, does not open here.
TEST_F(DatabaseShortcutCommandsTest, ExecuteOpensWhatTheShortcutNames) {
    // One for 'gone', which is not on disk, and one for 'ab', which is there but has a
    // two-character name.
    ExpectFailure("This folder does not exist");
    ExpectFailure("This folder does not exist");
    ExpectFailure("This web page does not exist");
    OpenOptions([&](QDialog& d) {
        // Each name is clicked before it is executed, since an execute can leave no shortcut
        // selected behind it.
        for (const char* name : {"my docs", "gone", "ab"}) {
            QListWidget* folders = ChooseIn(d, "List2", QString::fromLatin1(name));
            RightClickAndChoose(folders, QString::fromLatin1(name), "exec2");
        }
        for (const char* name : {"ms", "old", "bad"}) {
            QListWidget* webs = ChooseIn(d, "List3", QString::fromLatin1(name));
            RightClickAndChoose(webs, QString::fromLatin1(name), "exec2");
        }
        Close(d);
    });
    // Three calls for six shortcuts: the refused ones do not reach the shell. 'old' gives the
    // address of its own record, two.example.org, not that of 'my old'.
    const QList<ShellCall> expected = {
        FileManagerCall(QStringLiteral("c:\\alpha")),
        {ShellCall::Kind::ShellExecute, QStringLiteral("Form8"), QStringLiteral("http://www.example.com/Home"),
         QStringLiteral("c:\\"), QStringLiteral("c:\\velmos")},
        {ShellCall::Kind::ShellExecute, QStringLiteral("Form8"), QStringLiteral("ftp://two.example.org"),
         QStringLiteral("c:\\"), QStringLiteral("c:\\velmos")},
    };
    EXPECT_EQ(expected, shell_.calls());
}

// Executing again needs a new click; a database that stays missing keeps the bare name.
TEST_F(DatabaseShortcutCommandsTest, ExecuteEmptiesTheSelectedShortcut) {
    OpenOptions([&](QDialog& d) {
        QListWidget* folders = ChooseIn(d, "List2", QStringLiteral("docs"));
        RightClickAndChoose(folders, QStringLiteral("docs"), "exec2");
        // Nothing is selected any more, so this one does nothing and the count stays at 1.
        RightClickAndChoose(folders, QStringLiteral("docs"), "exec2");
        EXPECT_EQ(1, shell_.calls().size());
        EXPECT_TRUE(Selection(d).SelectedShortcut.isEmpty());

        // The list on screen keeps its entries, so docs can still be clicked after its database
        // has gone.
        prefix_.fs().removeFile(InInstallDir(QStringLiteral("dirname.vlm")));
        // Answering No to the search leads to the second box, and the command ends there.
        ExpectBox(QStringLiteral("Velmo Strell cannot find the folder shortcut database called dirname.vlm in "
                                 "C:\\VELMOS. Do you want to find it yourself?"),
                  QStringLiteral("Database Missing"), Buttons::YesNo, Icon::None, Answer::No);
        ExpectBox(QStringLiteral("The folder shortcut database could not be opened"), QStringLiteral("Database Missing"),
                  Buttons::Ok, Icon::None);
        Click(folders, QStringLiteral("docs"));
        RightClickAndChoose(folders, QStringLiteral("docs"), "exec2");
        boxes_.verifyAllShown();
        // A click records 'dir docs'; the failed execute leaves it without the 'dir ' in front.
        EXPECT_EQ(QStringLiteral("docs"), Selection(d).SelectedShortcut);
        Close(d);
    });
    EXPECT_EQ(1, shell_.calls().size());
}

}  // namespace

namespace {

// The menu key opens the pop-up with its first item highlighted (a screen reader is told of
// it as the menu opens, and Return takes it); the mouse opens it with none.
TEST_F(DatabaseShortcutCommandsTest, TheMenuKeyOpensThePopupAtItsFirstItem) {
    const struct { const char* how; bool byKey; const char* highlighted; } ways[] = {
        {"menu key", true, "prop2"},
        {"right button", false, ""},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        OpenOptions([&](QDialog& d) {
            QListWidget* folders = ChooseIn(d, "List2", QStringLiteral("docs"));
            testing_support::AccessibleEventLog log;
            // Stays 'none' if no menu was found, which differs from the empty string for a menu
            // without a highlighted item.
            QString highlighted = QStringLiteral("none");
            QStringList told;
            // Looks once the menu's own first steps have run, then closes it.
            std::function<void()> look = [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                highlighted = menu->activeAction() ? menu->activeAction()->objectName() : QString();
                told = log.events().filter(QStringLiteral("focus folders"));
                // Return takes the highlighted first item and so opens Properties; the mouse's
                // menu is closed without a choice.
                if (way.byKey)
                    QTest::keyClick(menu, Qt::Key_Return);
                else
                    menu->close();
            };
            // Set before the menu opens, because opening it may not return until it closes. The
            // outer timer runs once events are handled again; the inner one then queues behind the
            // steps the menu has posted by that time.
            QTimer::singleShot(0, [&] { QTimer::singleShot(0, look); });
            if (way.byKey)
                QTest::keyClick(folders, Qt::Key_Menu);
            else
                QTest::mouseClick(folders->viewport(), Qt::RightButton, {},
                                  folders->visualItemRect(folders->currentItem()).center());
            // Runs what is still queued while the locals that the lambdas refer to are alive.
            QApplication::processEvents();
            EXPECT_EQ(QString::fromLatin1(way.highlighted), highlighted);
            EXPECT_EQ(way.byKey ? QStringList{QStringLiteral("focus folders child 0")} : QStringList(), told);
            Close(d);
        });
    }
    // One opening over both passes, from the key; the right button's menu was closed unused.
    ASSERT_EQ(1, opened().openings.size());
    EXPECT_EQ(QStringLiteral("Form28"), opened().openings[0].form);
}

}  // namespace
