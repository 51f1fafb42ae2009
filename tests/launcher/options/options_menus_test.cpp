// The Options window's menu bar and function keys, its buttons, the command descriptions and
// the documents list's commands.

#include "launcher/window/command_box.h"
#include "tests/launcher/options/options_fixture.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

using namespace options_tests;
using platform::shell::ShellCall;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

// Drives the Options window the way a user would, by key, menu action, button and double-click,
// and checks what each command sets off. OpenOptions hands the live dialog to a lambda, which acts
// on it and closes it. The effects are then read from the fixture's recorders: shell_ for programs
// and documents started, modals_ and opened() for windows, and boxes_ for messages. Files, folders
// and state that a test relies on are set before the window opens, because the window fills its
// lists while loading. A derived class adds a small tree of documents for the commands of the
// documents list.
class OptionsMenusTest : public OptionsFixture {
protected:
    // The help viewer and the About window close at once; the help position they opened with
    // is kept.
    void CloseRealWindowsAtOnce() {
        // The same handler serves all three forms, so helpPositions_ also grows when Form10 or
        // Form11 opens. A test that wants the position of one opening must read the last entry
        // straight after it.
        for (const char* form : {"HelpViewer", "Form11", "Form10"})
            modals_.on(QString::fromLatin1(form), [this](QDialog& w) {
                helpPositions_.append(state().HelpPosition);
                w.close();
            });
    }
    QStringList helpPositions_;
};

// Builds the whole record expected for a started program. The two strings left empty are compared
// as well, so a call that filled them would not match.
ShellCall StartCall(const QString& commandLine, const QString& currentFolder = QStringLiteral("c:\\velmos")) {
    return {ShellCall::Kind::StartProgram, QString(), commandLine, QString(), currentFolder};
}

// Every item by its key, and by a click in its menu.
TEST_F(OptionsMenusTest, FunctionKeysAndMenuItemsOpenTheirWindows) {
    // The handlers must be in place before a key is pressed, since they are what closes these
    // windows again.
    CloseRealWindowsAtOnce();
    // A null helpPosition means that the position is not checked for that row. The window named in
    // opens may be a real one or one the fixture stands in for; the check below accepts either.
    const struct { Qt::Key key; const char* item; const char* opens; const char* helpPosition; } cases[] = {
        {Qt::Key_F4, "short3", "Form4", nullptr},   {Qt::Key_F5, "short1", "Form22", nullptr},
        {Qt::Key_F6, "short2", "Form23", nullptr},  {Qt::Key_F9, "dis2", "Form5", nullptr},
        {Qt::Key_F12, "doc3", "Form10", nullptr},   {Qt::Key_F7, "help2", "HelpViewer", "0"},
        {Qt::Key_F8, "help1", "Form11", nullptr},
    };
    OpenOptions([&](QDialog& d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.item);
            for (bool byKey : {true, false}) {
                // Any value other than the expected "0" would do. If F7 left the position alone,
                // the handler would record "9" and the check would fail.
                state().HelpPosition = QStringLiteral("9");
                // Both counts are taken before the action, so that mid() later cuts off the
                // openings of earlier rows.
                const qsizetype realBefore = modals_.opened().size();
                const qsizetype fakeBefore = opened().openings.size();
                if (byKey) {
                    PressKeyIn(d, c.key);
                } else {
                    // trigger() runs the action without showing its menu. The events are then
                    // processed so that anything the action queued has happened before the check.
                    d.findChild<QAction*>(QString::fromLatin1(c.item))->trigger();
                    QApplication::processEvents();
                }
                // The new openings of both recorders are joined and compared with a single name.
                // An action that opened nothing, opened two windows, or opened the right one twice
                // fails here.
                EXPECT_EQ(QStringList{QString::fromLatin1(c.opens)},
                          modals_.opened().mid(realBefore) + OpenedForms().mid(fakeBefore));
                if (c.helpPosition) {
                    EXPECT_EQ(QString::fromLatin1(c.helpPosition), helpPositions_.last());
                }
            }
        }
        EXPECT_TRUE(opened().presets.isEmpty()) << "F4 opens the File Shortcut window without presets";
        EXPECT_TRUE(shell_.calls().isEmpty());
        Close(d);
    });
}

// "Open your documents folder" starts the file manager on the folder as it is set, even an
// empty one.
TEST_F(OptionsMenusTest, F11StartsTheFileManagerOnTheDocumentsFolder) {
    // The shell record is cleared and the folder set on each round, before the window opens, so
    // the second round sees just its own call.
    for (const char* docs : {"c:\\my documents", ""}) {
        SCOPED_TRACE(docs);
        shell_.clear();
        state().DocsFolder = QString::fromLatin1(docs);
        OpenOptions([&](QDialog& d) {
            PressKeyIn(d, Qt::Key_F11);
            Close(d);
        });
        // With an empty folder the expected command line is "c:\windows\explorer.exe " with its
        // trailing space: the folder is appended as it stands, and the program still starts.
        EXPECT_EQ(QList<ShellCall>{StartCall(QStringLiteral("c:\\windows\\explorer.exe ") + QString::fromLatin1(docs))},
                  shell_.calls());
    }
}

TEST_F(OptionsMenusTest, ButtonsHelpAndClose) {
    CloseRealWindowsAtOnce();
    OpenOptions([&](QDialog& d) {
        ClickButton(d, "Command3");
        // Comparing the whole list, not just its last entry, also shows that one click opened one
        // help window and no other handled form.
        EXPECT_EQ(QStringList{QStringLiteral("2331")}, helpPositions_);
        EXPECT_TRUE(d.isVisible());
        Close(d);
        EXPECT_FALSE(d.isVisible());
    });
    OpenOptions([&](QDialog& d) { d.close(); });  // the title-bar close
    // Form8 is the Options window's name in the record. Two openings are expected, one for each
    // OpenOptions above, whichever way the window was closed.
    EXPECT_EQ(2, modals_.timesOpened(QStringLiteral("Form8")));
}

// A double-click describes a command and runs nothing.
TEST_F(OptionsMenusTest, DoubleClickedCommandIsDescribed) {
    const std::pair<const char*, const char*> descriptions[] = {
        {"exit", "This command shuts down the program"},
        {"help", "This command brings up the help screen"},
        {"support", "This command shows you the contact number and address for this product. It can be used for "
                    "additional help using Velmo Strell, enquiries, critisms and additional sales."},
        {"edit file", "This command opens the file associations database"},
        {"web", "This command opens a web page for you. You must either specify a URL address or a web shortcut "
                "after the command. E.g. web ms, will open the web page: http://www.microsoft.com"},
        {"dir", "This command opens a folder for you. You must either specify a folder name or a folder shortcut "
                "after the command. E.g. dir c:\\velmos will open the folder: c:\\velmos"},
        {"new file", "This lets you create new file shortcuts"},
        {"new dir", "This command lets you create new folder shortcuts"},
        {"new web", "This command lets you create new web shortcuts"},
        {"display", "This command lets you edit the wallpaper shown on the Velmo Strell window"},
        {"docs", "This command opens the folder where you keep all of your documents"},
        {"edit docs", "This command lets you change the folder where you keep all of your documents"},
    };
    OpenOptions([&](QDialog& d) {
        for (const auto& [command, text] : descriptions) {
            // The expected box is announced before the double-click that shows it. Verifying
            // inside the loop ties a missing box to its own command instead of letting it surface
            // at the end.
            ExpectBox(QString::fromLatin1(text), QStringLiteral("Velmo Strell Commands"), Buttons::Ok, Icon::Information);
            DoubleClick(List(d, "List1"), QString::fromLatin1(command));
            boxes_.verifyAllShown();
        }
        // Enter on the current command describes it too.
        ExpectBox(QString::fromLatin1(descriptions[0].second), QStringLiteral("Velmo Strell Commands"), Buttons::Ok,
                  Icon::Information);
        // Return acts on the current item, so "exit" is clicked first; its text is the first in
        // the table.
        Click(List(d, "List1"), QStringLiteral("exit"));
        QTest::keyClick(List(d, "List1"), Qt::Key_Return);
        Close(d);
    });
    // Had the double-clicks run the commands, "exit" would have ended the program, and others
    // would have started something or opened a form.
    EXPECT_FALSE(programEnded());
    EXPECT_TRUE(shell_.calls().isEmpty());
    EXPECT_TRUE(opened().openings.isEmpty());
}

// Adds a documents folder with three cases: a file of its own, a subfolder without subfolders
// (work), and one that has a subfolder (old). The folder inner exists just to put old in the last
// case, so deep.txt stays out of the list. The tree is built in the constructor, before any window
// can load it.
class DocumentCommandsTest : public OptionsMenusTest {
protected:
    DocumentCommandsTest() {
        state().DocsFolder = QStringLiteral("c:\\my documents");
        prefix_.put(QStringLiteral("c:\\my documents\\Own.txt"), "x");
        prefix_.put(QStringLiteral("c:\\my documents\\work\\Report.DOC"), "x");
        prefix_.put(QStringLiteral("c:\\my documents\\old\\deep.txt"), "x");
        prefix_.makeFolders(QStringLiteral("c:\\my documents\\old\\inner"));
    }
};

// Found where the walk lists it, whatever the letter case, and opened over the Options
// window; what was typed in the command box is gone afterwards.
TEST_F(DocumentCommandsTest, OpenDocumentOpensWhatTheListShows) {
    const QString docs = QStringLiteral("c:\\my documents");
    Type(QStringLiteral("typed"));
    OpenOptions([&](QDialog& d) {
        ClickButton(d, "DocumentsOption");
        QListWidget* list = List(d, "List4");
        EXPECT_EQ((QStringList{"Own.txt", "Report.DOC"}), Entries(list));
        Click(list, QStringLiteral("Report.DOC"));
        // The right click returns the texts of the pop-up, with "-" for a separator, and then
        // chooses exec3. The item was clicked first because the pop-up needs a current item.
        EXPECT_EQ((QStringList{"Add to file shortcuts", "-", "&Open Document"}),
                  RightClickAndChoose(list, QStringLiteral("Report.DOC"), "exec3"));
        DoubleClick(list, QStringLiteral("Own.txt"));
        Close(d);
    });
    // Both paths are passed on in lower case, so Report.DOC is asked for as report.doc. The last
    // field is the folder that holds the document, not the documents folder as such: "work" for
    // the first, the top folder for the second.
    const QList<ShellCall> expected = {
        {ShellCall::Kind::ShellExecute, QStringLiteral("Form8"), docs + QStringLiteral("\\work\\report.doc"),
         QStringLiteral("c:\\"), docs + QStringLiteral("\\work")},
        {ShellCall::Kind::ShellExecute, QStringLiteral("Form8"), docs + QStringLiteral("\\own.txt"),
         QStringLiteral("c:\\"), docs},
    };
    EXPECT_EQ(expected, shell_.calls());
    EXPECT_TRUE(box().text().isEmpty());
    EXPECT_TRUE(boxes_.shown().isEmpty()) << "no message, and no file shortcut tried";
}

// A document the folders no longer hold, or one in a folder with subfolders, opens nothing and
// says nothing.
TEST_F(DocumentCommandsTest, DocumentNotFoundOpensNothing) {
    // A file of the same name in the launcher's own folder, which must not be opened in place of
    // the missing document.
    prefix_.put(QStringLiteral("c:\\velmos\\report.doc"), "c:\\\r\n", platform::dosfs::Hidden);
    OpenOptions([&](QDialog& d) {
        ClickButton(d, "DocumentsOption");
        // The list was filled at load and still shows Report.DOC, but the double-click looks for
        // the file again. The copy put into old does not count, because old has a subfolder and
        // the walk passes over its files.
        prefix_.fs().removeFile(QStringLiteral("c:\\my documents\\work\\Report.DOC"));
        prefix_.put(QStringLiteral("c:\\my documents\\old\\Report.DOC"), "x");
        DoubleClick(List(d, "List4"), QStringLiteral("Report.DOC"));
        Close(d);
    });
    EXPECT_TRUE(shell_.calls().isEmpty());
    EXPECT_TRUE(box().text().isEmpty());
}

TEST_F(DocumentCommandsTest, AddToFileShortcutsPresetsTheDocumentsPath) {
    OpenOptions([&](QDialog& d) {
        ClickButton(d, "DocumentsOption");
        QListWidget* list = List(d, "List4");
        EXPECT_TRUE(RightClickAndChoose(list, QString(), "docs2").isEmpty()) << "no current item";
        Click(list, QStringLiteral("Report.DOC"));
        // The pointer is on Own.txt while Report.DOC is current. The preset follows the current
        // item, and its path keeps the letter case of the disk, unlike the path used for opening.
        RightClickAndChoose(list, QStringLiteral("Own.txt"), "docs2");
        Close(d);
    });
    // One preset in all: the right click without a current item added none. The assertion also
    // guards the indexing below.
    ASSERT_EQ(1, opened().presets.size());
    EXPECT_EQ(launcher::FileShortcutPresets::Opener::AddDocument, opened().presets[0].opener);
    EXPECT_EQ(QStringLiteral("c:\\my documents\\work\\Report.DOC"), opened().presets[0].path);
    EXPECT_TRUE(opened().presets[0].name.isEmpty());
}

}  // namespace
