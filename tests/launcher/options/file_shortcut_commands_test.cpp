// What the Options window does with a file shortcut: Properties, the error solving of a
// double-click, Delete and Execute.

#include "launcher/window/command_box.h"
#include "tests/launcher/options/options_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

using namespace options_tests;
using launcher::FileShortcutPresets;
using platform::shell::ShellCall;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

// Title shared by the boxes of the double-click's error solving. Properties from the pop-up uses
// Error Found instead.
const QString ErrorSolving = QStringLiteral("Error Solving");

// Two shortcuts point at the same existing file, one plain and one with a password, so differences
// between them come from the protection. Tests add their own damaged shortcuts on top.
class FileShortcutCommandsTest : public OptionsFixture {
protected:
    // The target is created first so that both shortcuts are sound. The fourth argument of the
    // second one is its password, stored with a capital S.
    FileShortcutCommandsTest() {
        prefix_.put(QStringLiteral("c:\\notes\\plan.txt"), "x");
        PutFileShortcut(QStringLiteral("notes"), QStringLiteral("c:\\notes"), QStringLiteral("c:\\notes\\plan.txt"));
        PutFileShortcut(QStringLiteral("secret"), QStringLiteral("c:\\notes"), QStringLiteral("c:\\notes\\plan.txt"),
                        QStringLiteral("Secret"));
    }
    // Takes a bare file name and looks in the install directory, where a shortcut is spread over
    // several files such as notes and notes.ex.
    bool Exists(const QString& file) { return prefix_.fs().exists(InInstallDir(file)); }
    // The password prompt's label, and the password typed into it with Enter.
    void AnswerPrompt(const char* form, const QString& password) {
        // The script runs once the prompt opens, after this method has returned, so the password
        // is captured by value. The label is noted before Enter, while the prompt is still open.
        modals_.on(QString::fromLatin1(form), [this, password](QDialog& prompt) {
            promptLabels_.append(prompt.findChild<QLabel*>(QStringLiteral("Label1"))->text());
            auto* box = prompt.findChild<QLineEdit*>(QStringLiteral("Text1"));
            QTest::keyClicks(box, password);
            QTest::keyClick(box, Qt::Key_Return);
        });
    }
    // Collects one label for each prompt answered, so comparing the whole list also shows that no
    // further prompt came up.
    QStringList promptLabels_;
};

TEST_F(FileShortcutCommandsTest, PropertiesOpensThePropertiesWindowOrReportsTheError) {
    prefix_.makeFolders(QStringLiteral("c:\\work"));
    PutDatabase("dirname.vlm", "work c:\\work");
    // Puts down one hidden file with the folder line and no broken.ex beside it, so the shortcut
    // is listed but cannot be read completely.
    prefix_.put(InInstallDir(QStringLiteral("broken")), "c:\\notes\r\n", platform::dosfs::Hidden);
    OpenOptions([&](QDialog& d) {
        QListWidget* files = List(d, "File1");
        Click(files, QStringLiteral("notes"));
        EXPECT_EQ((QStringList{"Properties of notes", "&Delete Shortcut", "-", "&Execute Shortcut"}),
                  RightClickAndChoose(files, QStringLiteral("notes"), "prop"));
        ASSERT_EQ(1, opened().openings.size());
        const Opening& first = opened().openings[0];
        EXPECT_EQ(QStringLiteral("Form9"), first.form);
        // The selection carries the name, the target and the folder; the last three fields stay
        // empty for a file shortcut.
        EXPECT_EQ((launcher::OptionsSelection{"notes", "c:\\notes\\plan.txt", "c:\\notes", "", "", ""}), first.selection);
        // The current folder has already moved to the shortcut's own folder when the properties
        // window opens.
        EXPECT_EQ(QStringLiteral("c:\\notes"), first.currentFolder);

        // The caption names SelectedShortcut, which a folder click changed; the command takes
        // the file list's current item.
        Click(files, QStringLiteral("broken"));
        ClickButton(d, "FolderShortcutsOption");
        // This click changes the selected shortcut to the folder one, but the file list keeps
        // broken as its current item.
        Click(List(d, "List2"), QStringLiteral("work"));
        ClickButton(d, "FileShortcutsOption");
        ExpectBox(QStringLiteral("There is an error in this command"), QStringLiteral("Error Found"), Buttons::Ok, Icon::None);
        EXPECT_EQ(QStringLiteral("Properties of dir work"), RightClickAndChoose(files, QString(), "prop").value(0));
        boxes_.verifyAllShown();
        // Still the one opening for notes: the damaged shortcut gives an error box in place of the
        // window.
        EXPECT_EQ(1, opened().openings.size());
        // The command put the name it worked on back into the selection, replacing the folder
        // shortcut that the caption had shown.
        EXPECT_EQ(QStringLiteral("broken"), Selection(d).SelectedShortcut);
        Close(d);
    });
}

// A double-click that cannot open the properties window finds out what is wrong.
TEST_F(FileShortcutCommandsTest, DoubleClickSolvesErrors) {
    const QString lostQuestion = QStringLiteral(
        "There is an error in this file shortcut: One of the essential Velmo Strell files are missing. You will need "
        "to reselect the path of lost. Proceed?");
    const QString goneQuestion = QStringLiteral(
        "There is an error in this file shortcut: The path or filename doesn't exist. Do you want to change the path "
        "of gone?");
    // Has its first file but no lost.ex, which leads to the question about essential files.
    prefix_.put(InInstallDir(QStringLiteral("lost")), "c:\\notes\r\n", platform::dosfs::Hidden);
    // The folder c:\gone is never made, so this is the case of a path that does not exist.
    PutFileShortcut(QStringLiteral("gone"), QStringLiteral("c:\\gone"), QStringLiteral("c:\\gone\\x.txt"));
    prefix_.makeFolders(QStringLiteral("c:\\moved"));
    // The folder exists but x.txt does not. That is enough for the properties window to open
    // without any question.
    PutFileShortcut(QStringLiteral("moved"), QStringLiteral("c:\\moved"), QStringLiteral("c:\\moved\\x.txt"));
    // The reverse of moved: the target exists and the folder does not. The window cannot open, yet
    // the search for the cause finds nothing to name.
    PutFileShortcut(QStringLiteral("odd"), QStringLiteral("c:\\missing"), QStringLiteral("c:\\notes\\plan.txt"));

    const struct {
        const char* name;
        QList<testing_support::ExpectedBox> boxes;
        QStringList opened;
        QString currentFolder;  // when the window opened
    } cases[] = {
        {"lost", {{lostQuestion, ErrorSolving, Buttons::YesNo, Icon::None, Answer::No}}, {}, {}},
        {"lost", {{lostQuestion, ErrorSolving, Buttons::YesNo, Icon::None, Answer::Yes}}, {"Form4"}, "c:\\velmos"},
        {"gone", {{goneQuestion, ErrorSolving, Buttons::YesNo, Icon::None, Answer::No}}, {}, {}},
        {"gone",
         {{goneQuestion, ErrorSolving, Buttons::YesNo, Icon::None, Answer::Yes},
          {"The original path was: c:\\gone\\x.txt", ErrorSolving, Buttons::Ok, Icon::None, Answer::Ok}},
         {"Form4"},
         "c:\\"},
        {"moved", {}, {"Form9"}, "c:\\moved"},
        {"odd",
         {{"There is an error in this file shortcut but Velmo Strell is unable to find the problem", ErrorSolving,
           Buttons::Ok, Icon::None, Answer::Ok}},
         {},
         {}},
    };
    OpenOptions([&](QDialog& d) {
        for (const auto& c : cases) {
            const QString name = QString::fromLatin1(c.name);
            SCOPED_TRACE(c.name);
            for (const auto& box : c.boxes)
                ExpectBox(box.text, box.title, box.buttons, box.icon, box.answer);
            // Both records are emptied for each row, because the checks below read entry 0 and
            // expect a single preset.
            opened().openings.clear();
            opened().presets.clear();
            DoubleClick(List(d, "File1"), name);
            boxes_.verifyAllShown();
            EXPECT_EQ(c.opened, OpenedForms());
            // Rows that open nothing have no entry 0, so the folder is compared only when a window
            // is expected.
            if (!c.opened.isEmpty()) {
                EXPECT_EQ(c.currentFolder, opened().openings[0].currentFolder);
            }
            // Form4 is handed presets telling it that error solving opened it and which shortcut
            // to repair. Form9 is not checked for any.
            if (c.opened == QStringList{QStringLiteral("Form4")}) {
                ASSERT_EQ(1, opened().presets.size());
                EXPECT_EQ(FileShortcutPresets::Opener::ErrorSolving, opened().presets[0].opener);
                EXPECT_EQ(name, opened().presets[0].name);
            }
            // Holds for each row: whatever was answered or opened, the double-clicked shortcut
            // stays selected.
            EXPECT_EQ(name, Selection(d).SelectedShortcut);
        }
        Close(d);
    });
}

TEST_F(FileShortcutCommandsTest, DeleteAsksAndRemovesTheShortcut) {
    OpenOptions([&](QDialog& d) {
        QListWidget* files = List(d, "File1");
        // Cancel has to come first, since Ok removes the shortcut that both rounds work on.
        for (Answer answer : {Answer::Cancel, Answer::Ok}) {
            ExpectBox(QStringLiteral("Are you sure you want to delete: (notes)?"), QStringLiteral("Delete Command"),
                      Buttons::OkCancel, Icon::None, answer);
            Click(files, QStringLiteral("notes"));
            RightClickAndChoose(files, QStringLiteral("notes"), "del");
            boxes_.verifyAllShown();
            // One flag covers both files and the list entry, so a delete that removed just one of
            // them would fail the second round.
            const bool kept = answer == Answer::Cancel;
            EXPECT_EQ(kept, Exists(QStringLiteral("notes")));
            EXPECT_EQ(kept, Exists(QStringLiteral("notes.ex")));
            EXPECT_EQ(kept, Entries(files).contains(QStringLiteral("notes")));
        }
        // Its neighbour in the same directory must survive the delete.
        EXPECT_TRUE(Exists(QStringLiteral("secret")));
        Close(d);
    });
}

// A protected shortcut is deleted through the delete prompt, never the plain question.
TEST_F(FileShortcutCommandsTest, DeleteOfAProtectedShortcutAsksForItsPassword) {
    // Typed in capitals while the stored password is Secret. The delete goes through, so letter
    // case does not count.
    AnswerPrompt("Form6", QStringLiteral("SECRET"));
    ExpectBox(QStringLiteral("Are you sure you want to delete: (secret)?"), QStringLiteral("Delete Command"),
              Buttons::OkCancel, Icon::None, Answer::Ok);
    OpenOptions([&](QDialog& d) {
        QListWidget* files = List(d, "File1");
        Click(files, QStringLiteral("secret"));
        RightClickAndChoose(files, QStringLiteral("secret"), "del");
        EXPECT_EQ(QStringList{QStringLiteral("Enter password for secret")}, promptLabels_);
        // A protected shortcut has a third file, secret.pas, and it must go with the other two.
        for (const char* file : {"secret", "secret.ex", "secret.pas"})
            EXPECT_FALSE(Exists(QString::fromLatin1(file))) << file;
        EXPECT_EQ(QStringList{QStringLiteral("notes")}, Entries(files));
        Close(d);
    });
}

// Opened over the Options window; the command box and the history stay as they are.
TEST_F(FileShortcutCommandsTest, ExecuteOpensTheTarget) {
    // Text is put in the command box beforehand so that the last check can tell whether Execute
    // touched it.
    Type(QStringLiteral("typed"));
    // Execute asks through Form15, where deleting uses Form6. The password is accepted in small
    // letters too.
    AnswerPrompt("Form15", QStringLiteral("secret"));
    OpenOptions([&](QDialog& d) {
        QListWidget* files = List(d, "File1");
        for (const char* name : {"notes", "secret"}) {
            Click(files, QString::fromLatin1(name));
            RightClickAndChoose(files, QString::fromLatin1(name), "exec");
        }
        Close(d);
    });
    // A single label: notes opened without a prompt and secret asked once.
    EXPECT_EQ(QStringList{QStringLiteral("Enter password for secret")}, promptLabels_);
    // Both calls open the same file from the shortcut's own folder c:\notes. They differ in the
    // window: Form8 for the plain shortcut, the prompt Form15 for the protected one.
    const QList<ShellCall> expected = {
        {ShellCall::Kind::ShellExecute, QStringLiteral("Form8"), QStringLiteral("c:\\notes\\plan.txt"),
         QStringLiteral("c:\\"), QStringLiteral("c:\\notes")},
        {ShellCall::Kind::ShellExecute, QStringLiteral("Form15"), QStringLiteral("c:\\notes\\plan.txt"),
         QStringLiteral("c:\\"), QStringLiteral("c:\\notes")},
    };
    EXPECT_EQ(expected, shell_.calls());
    EXPECT_EQ(QStringLiteral("typed"), box().text());
}

TEST_F(FileShortcutCommandsTest, ExecuteReportsAPathThatFails) {
    // A path that does not exist and a shortcut without its second file are different faults, but
    // Execute reports both with the same box and offers no error solving as a double-click does.
    PutFileShortcut(QStringLiteral("gone"), QStringLiteral("c:\\gone"), QStringLiteral("c:\\gone\\x.txt"));
    prefix_.put(InInstallDir(QStringLiteral("lost")), "c:\\notes\r\n", platform::dosfs::Hidden);
    OpenOptions([&](QDialog& d) {
        QListWidget* files = List(d, "File1");
        for (const char* name : {"gone", "lost"}) {
            SCOPED_TRACE(name);
            ExpectBox(QStringLiteral("There is an error in the path of this command"), QStringLiteral("Velmo Strell"),
                      Buttons::Ok, Icon::Exclamation);
            Click(files, QString::fromLatin1(name));
            RightClickAndChoose(files, QString::fromLatin1(name), "exec");
            // Checked in each round, so a box left over from gone cannot be taken for the one lost
            // has to show.
            boxes_.verifyAllShown();
        }
        Close(d);
    });
    // Neither shortcut reached the shell; the error is found before anything is started.
    EXPECT_TRUE(shell_.calls().isEmpty());
}

}  // namespace
