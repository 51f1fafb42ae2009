// The File Shortcut window (Form4) opened with "new file" from the command box: its look, the
// typing rules, Browse, and the save sequence with its messages and the files it writes.

#include "launcher/pickers/picker_modes.h"
#include "launcher/shortcut_windows/file_shortcut_window.h"
#include "launcher/stores/file_shortcut_store.h"
#include "platform/dosfs/dosfs.h"
#include "tests/launcher/shortcut_windows/file_shortcut_fixture.h"
#include "tests/support/full_disk.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {

using file_shortcut_test::Button;
using file_shortcut_test::Click;
using file_shortcut_test::NameBox;
using file_shortcut_test::PasswordBox;
using file_shortcut_test::PasswordCheck;
using file_shortcut_test::PasswordLabel;
using file_shortcut_test::PathBox;
using file_shortcut_test::TypeInto;
using file_shortcut_test::TypePassword;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

// Returns the name an assistive tool would be given. A widget without an accessible interface
// yields an empty string, which fails the checks below instead of crashing them.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Adds the two steps that most save tests share: filling both boxes and pressing Save, and
// checking that a refused save left no trace.
class FileShortcutWindowTest : public file_shortcut_test::FileShortcutFixture {
protected:
    // Fills the window and presses Save.
    void FillAndSave(QDialog& w, const QString& name, const QString& path) {
        // The name goes in through TypeInto, so the typing rules apply to it before Save sees it.
        TypeInto(NameBox(w), name);
        TypeInto(PathBox(w), path);
        Click(w, "Command2");
    }
    // A shortcut can have three files: the bare name for the folder, ".ex" for the target and
    // ".pas" for the password. All three have to be absent, so a half-finished save is noticed
    // too.
    bool NothingWritten(const QString& name) {
        return !Exists(name) && !Exists(name + QStringLiteral(".ex")) && !Exists(name + QStringLiteral(".pas"));
    }
};

TEST_F(FileShortcutWindowTest, LooksAsLaidOut) {
    OpenFromCommandBox([](QDialog& w) {
        EXPECT_EQ(QStringLiteral("File Shortcut"), w.windowTitle());
        EXPECT_EQ(QStringLiteral("File Shortcut"), AccessibleName(&w));
        EXPECT_EQ(QSize(321, 201), w.size());  // 4815 by 3015 twips
        // Equal minimum and maximum sizes are what keep the window from being resized.
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Positions are in twips, 15 to a pixel. A null caption marks a text box, which has no
        // caption of its own to compare.
        const struct { const char* name; const char* caption; QRect twips; } controls[] = {
            {"Label1", "Type your file shortcut name:", {120, 120, 3015, 255}},
            {"Text1", nullptr, {120, 360, 3015, 375}},
            {"Label2", "Filename and path:", {120, 840, 3015, 255}},
            {"Text7", nullptr, {120, 1080, 3495, 375}},
            {"Command4", "Browse", {3720, 1080, 975, 375}},
            {"Check1", "Password Controlled", {120, 1560, 2055, 255}},
            {"Label3", "Enter Password:", {120, 1980, 1335, 255}},
            {"Text2", nullptr, {1560, 1920, 2055, 375}},
            {"Command2", "Save", {885, 2520, 975, 375}},
            {"Command1", "Cancel", {2100, 2520, 855, 375}},
            {"Command3", "Help", {3195, 2520, 735, 375}},
        };
        for (const auto& c : controls) {
            SCOPED_TRACE(c.name);
            auto* control = w.findChild<QWidget*>(QString::fromLatin1(c.name));
            ASSERT_NE(nullptr, control);
            const QRect t = c.twips;
            // For the path box, {120, 1080, 3495, 375} becomes 8, 72, 233 by 25 pixels. All the
            // values divide evenly by 15, so no rounding is hidden here.
            EXPECT_EQ(QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15), control->geometry());
            if (auto* label = qobject_cast<QLabel*>(control)) {
                EXPECT_EQ(QString::fromLatin1(c.caption), AccessibleName(label));
            } else {
                // Text boxes have no visible caption, so the test asks only that they have some
                // accessible name.
                EXPECT_FALSE(AccessibleName(control).isEmpty());
            }
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                EXPECT_EQ(QString::fromLatin1(c.caption), button->text());
            }
            if (auto* box = qobject_cast<QLineEdit*>(control)) {
                EXPECT_TRUE(box->text().isEmpty());
            }
        }
        EXPECT_EQ(QLineEdit::Password, PasswordBox(w)->echoMode());
        EXPECT_FALSE(PasswordCheck(w)->isChecked());
        EXPECT_FALSE(PasswordBox(w)->isVisible());
        EXPECT_FALSE(PasswordLabel(w)->isVisible());
        // The name box has the focus, which enables the commands.
        EXPECT_EQ(NameBox(w), w.focusWidget());
        // Browse is in this list as well, though it does not depend on the focus; the next test
        // shows that.
        for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Check1"})
            EXPECT_TRUE(w.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
        Click(w, "Command1");
    });
    EXPECT_EQ(0, lists_.refreshes);
}

// Cancel, Save, Help and "Password Controlled" wait for the name box to take the focus.
TEST_F(FileShortcutWindowTest, CommandsAreEnabledWhenTheNameBoxTakesTheFocus) {
    // Built directly instead of through the command box, because the state before the window is
    // shown has to be seen.
    launcher::FileShortcutWindow w(app(), help_, lists_, launcher::FileShortcutPresets{}, app().launcherWindow());
    const char* commands[] = {"Command1", "Command2", "Command3", "Check1"};
    for (const char* name : commands)
        EXPECT_FALSE(w.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
    // Browse is the exception: it can be used before the name box has ever had the focus.
    EXPECT_TRUE(Button(w, "Command4")->isEnabled());
    w.show();
    // The focus change arrives as an event, so the commands would still be disabled without this.
    QApplication::processEvents();
    EXPECT_EQ(NameBox(w), QApplication::focusWidget());
    for (const char* name : commands)
        EXPECT_TRUE(w.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
    w.close();
}

// Typed spaces: a run of them leaves one; the rule knows only what was typed last.
TEST_F(FileShortcutWindowTest, TwoTypedSpacesLeaveOne) {
    // A space is dropped when the character typed just before it was also a space. "a    b"
    // therefore loses three of its four spaces, while "a b c " keeps all of its single ones. One
    // leading space survives typing.
    const struct { const char* typed; const char* shown; } cases[] = {
        {"my  app", "my app"},
        {"a    b", "a b"},
        {"a b c ", "a b c "},
        {"  x", " x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        OpenFromCommandBox([&](QDialog& w) {
            TypeInto(NameBox(w), QString::fromLatin1(c.typed));
            EXPECT_EQ(QString::fromLatin1(c.shown), NameBox(w)->text());
            Click(w, "Command1");
        });
    }
}

// Unchecking has to clear the text as well as hide the box, or a password nobody can see would
// remain in it.
TEST_F(FileShortcutWindowTest, PasswordControlledShowsTheBoxAndUncheckingEmptiesIt) {
    OpenFromCommandBox([](QDialog& w) {
        TypePassword(w, QStringLiteral("secret"));
        EXPECT_TRUE(PasswordLabel(w)->isVisible());
        EXPECT_TRUE(PasswordBox(w)->isVisible());
        EXPECT_EQ(QStringLiteral("secret"), PasswordBox(w)->text());
        // TypePassword has already checked the box, so this click unchecks it.
        QTest::mouseClick(PasswordCheck(w), Qt::LeftButton);
        EXPECT_FALSE(PasswordLabel(w)->isVisible());
        EXPECT_FALSE(PasswordBox(w)->isVisible());
        EXPECT_TRUE(PasswordBox(w)->text().isEmpty());
        Click(w, "Command1");
    });
}

TEST_F(FileShortcutWindowTest, HelpOpensTheGuideAtShortcutProperties) {
    OpenFromCommandBox([](QDialog& w) {
        Click(w, "Command3");
        // Help does not end the dialog, so it still has to be cancelled.
        EXPECT_TRUE(w.isVisible());
        Click(w, "Command1");
    });
    EXPECT_EQ(QStringList{QStringLiteral("3075")}, help_.positions);
}

TEST_F(FileShortcutWindowTest, SaveWritesTheHiddenFilesAndClosesTheWindow) {
    ExpectSure();
    ExpectSaved();
    OpenFromCommandBox([&](QDialog& w) {
        // The name is trimmed and put in lower case, the path is only trimmed: "
        // c:\Apps\Editor.exe " is stored as "c:\Apps\Editor.exe".
        FillAndSave(w, QStringLiteral("  My Editor "), QStringLiteral("  c:\\Apps\\Editor.exe "));
        EXPECT_FALSE(w.isVisible());
        // The cleaned name is written back to the box, and can be read there after the window has
        // closed.
        EXPECT_EQ(QStringLiteral("my editor"), NameBox(w)->text());
    });
    boxes_.verifyAllShown();
    // The folder file holds the target's path up to its last backslash, and each file ends its
    // line with CR LF.
    EXPECT_EQ(QByteArray("c:\\Apps\r\n"), Bytes(QStringLiteral("my editor")));
    EXPECT_EQ(QByteArray("c:\\Apps\\Editor.exe\r\n"), Bytes(QStringLiteral("my editor.ex")));
    EXPECT_TRUE(Hidden(QStringLiteral("my editor")));
    EXPECT_TRUE(Hidden(QStringLiteral("my editor.ex")));
    EXPECT_FALSE(Exists(QStringLiteral("my editor.pas")));
    EXPECT_EQ(1, lists_.refreshes);
    // A save must not leave another drive or folder current.
    EXPECT_EQ(QLatin1Char('c'), prefix_.fs().currentDrive());
    EXPECT_EQ(QStringLiteral("c:\\"), prefix_.fs().currentFolder());
    // Hidden entries are included in the listing, so a leftover hidden file in this subfolder
    // would be found.
    EXPECT_TRUE(prefix_.fs().dirNames(InstallFile(QStringLiteral("vmx\\*.*")), platform::dosfs::Hidden).isEmpty());
}

// Refusals before the question: the window stays open, nothing is asked or written.
TEST_F(FileShortcutWindowTest, MissingNameOrPasswordIsRefusedBeforeTheQuestion) {
    // Each row breaks one rule and is otherwise valid, so the message shows which check fired. In
    // the last name the accented e and the euro sign belong to Windows-1252 and the Chinese
    // character does not. The first row shows that a name of spaces counts as missing and is
    // trimmed in the box.
    const struct {
        const char* name;
        const char* password;  // nullptr: "Password Controlled" left unchecked
        const char* path;
        const char* message;
        const char* title;
        Icon icon;
        const char* nameShown;
    } cases[] = {
        {"   ", nullptr, "c:\\a.exe", "No shortcut name given", "New Shortcut", Icon::None, ""},
        {"notes", "   ", "c:\\a.txt", "No password name given", "New Shortcut", Icon::None, "notes"},
        {"notes", "", "c:\\a.txt", "No password name given", "New Shortcut", Icon::None, "notes"},
        {"notes", nullptr, "c:\\say \"hi\".txt",
         "Shortcut names, paths and addresses cannot contain a double quote (\").", "Velmo Strell", Icon::Exclamation,
         "notes"},
        {"caf\xc3\xa9 \xe2\x82\xac \xe4\xb8\xad", nullptr, "c:\\a.txt",
         "Shortcut names, paths and addresses can only use the characters of the Western European "
         "(Windows-1252) character set.",
         "Velmo Strell", Icon::Exclamation, "caf\xc3\xa9 \xe2\x82\xac \xe4\xb8\xad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Only the refusal is queued, without "Are you sure?", because these checks come before
        // that question.
        boxes_.expect(QString::fromUtf8(c.message), QString::fromLatin1(c.title), Buttons::Ok, c.icon);
        OpenFromCommandBox([&](QDialog& w) {
            // An empty password still checks "Password Controlled"; only a null one leaves it
            // unchecked. That is what separates the "" row from the unprotected ones.
            if (c.password)
                TypePassword(w, QString::fromLatin1(c.password));
            // Set directly, because typing would reduce the three spaces to one.
            NameBox(w)->setText(QString::fromUtf8(c.name));
            TypeInto(PathBox(w), QString::fromUtf8(c.path));
            Click(w, "Command2");
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(QString::fromUtf8(c.nameShown), NameBox(w)->text());
            Click(w, "Command1");
        });
        boxes_.verifyAllShown();
        EXPECT_TRUE(NothingWritten(QStringLiteral("notes")));
    }
    EXPECT_EQ(0, lists_.refreshes);
}

// Refusals after the question, in the order of the save steps: each ends the save with the
// window open and nothing written; the next Save asks again.
TEST_F(FileShortcutWindowTest, SaveStepsRefuseInOrder) {
    PutShortcut(QStringLiteral("taken"), "c:\\old", "c:\\old\\old.exe");
    // Kept for comparison, so that a refused overwrite can be shown to have left the old target
    // alone.
    const QByteArray takenTarget = Bytes(QStringLiteral("taken.ex"));
    // One expected message box with the answer the test gives to it; a row lists its boxes in the
    // order they must appear.
    struct Box { const char* text; const char* title; Buttons buttons; Icon icon; Answer answer; };
    const Box sure{"Are you sure?", "File Shortcut", Buttons::YesNo, Icon::None, Answer::Yes};
    const Box overwriteYes{"This shortcut name already exists, do you want to overwrite it?", "Shortcut names",
                           Buttons::YesNo, Icon::None, Answer::Yes};
    // The last box in a row is the step that ends the save. "Exit" and "dir x" show that neither
    // capitals nor a further word get a command name past the check. "taken" appears twice: once
    // stopped by the No to overwriting, once by the empty path after a Yes.
    const struct { const char* name; const char* path; std::vector<Box> boxes; } cases[] = {
        {"tool", "c:\\tool.exe", {{"Are you sure?", "File Shortcut", Buttons::YesNo, Icon::None, Answer::No}}},
        {"Exit", "c:\\tool.exe", {sure, {"Shortcut name selected is a VS command", "Preset commands", Buttons::Ok, Icon::Critical, Answer::Ok}}},
        {"dir x", "c:\\tool.exe", {sure, {"Shortcut name selected is a VS command", "Preset commands", Buttons::Ok, Icon::Critical, Answer::Ok}}},
        {"taken", "c:\\tool.exe", {sure, {overwriteYes.text, overwriteYes.title, Buttons::YesNo, Icon::None, Answer::No}}},
        {"my.app", "c:\\tool.exe", {sure, {"Command names cannot have full stops", "Command names", Buttons::Ok, Icon::Critical, Answer::Ok}}},
        {"vmx", "c:\\tool.exe", {sure, {"Shortcut name has the same name as a Velmo Strell subfolder", "Command names", Buttons::Ok, Icon::Critical, Answer::Ok}}},
        // With an empty path the name checks, the overwrite question included, come first.
        {"taken", "   ", {sure, overwriteYes, {"You have not selected a file", "Selecting a file", Buttons::Ok, Icon::Exclamation, Answer::Ok}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFromCommandBox([&](QDialog& w) {
            TypeInto(NameBox(w), QString::fromLatin1(c.name));
            TypeInto(PathBox(w), QString::fromLatin1(c.path));
            // The second attempt shows that a refusal leaves nothing behind: the same boxes come
            // again from the first question on, with the input unchanged.
            for (int attempt = 0; attempt < 2; ++attempt) {
                for (const Box& box : c.boxes)
                    boxes_.expect(QString::fromLatin1(box.text), QString::fromLatin1(box.title), box.buttons,
                                  box.icon, box.answer);
                Click(w, "Command2");
                boxes_.verifyAllShown();
                EXPECT_TRUE(w.isVisible());
            }
            Click(w, "Command1");
        });
        // Looked at after every row, so a file written by one row is caught before the next
        // begins.
        EXPECT_TRUE(NothingWritten(QStringLiteral("tool")));
        EXPECT_TRUE(NothingWritten(QStringLiteral("my.app")));
        EXPECT_EQ(takenTarget, Bytes(QStringLiteral("taken.ex")));
        EXPECT_TRUE(prefix_.fs().dirNames(InstallFile(QStringLiteral("vmx\\*.*")), platform::dosfs::Hidden).isEmpty());
    }
    EXPECT_EQ(0, lists_.refreshes);
}

// A file that cannot be written is reported; the window stays open for another attempt.
TEST_F(FileShortcutWindowTest, FailedWriteIsReportedAndKeepsTheWindowOpen) {
    // A folder that already has the target file's name makes the write fail without any change to
    // the disk itself.
    prefix_.makeFolders(InstallFile(QStringLiteral("stuck.ex")));
    ExpectSure();
    boxes_.expect(QStringLiteral("The file shortcut could not be saved."), QStringLiteral("Velmo Strell"), Buttons::Ok,
                  Icon::Exclamation);
    OpenFromCommandBox([&](QDialog& w) {
        FillAndSave(w, QStringLiteral("stuck"), QStringLiteral("c:\\apps\\stuck.exe"));
        EXPECT_TRUE(w.isVisible());
        Click(w, "Command1");
    });
    EXPECT_TRUE(prefix_.fs().isFolder(InstallFile(QStringLiteral("stuck.ex"))));
    EXPECT_FALSE(Exists(QStringLiteral("stuck")));  // the save stopped at the write that failed
    // The failed write still refreshes the lists once, unlike the refusals above, which never get
    // as far as writing.
    EXPECT_EQ(1, lists_.refreshes);
}

// On a full disk the save is reported as failed, the window stays open, and the shortcut
// being saved over keeps all its files, its password file above all.
TEST_F(FileShortcutWindowTest, FullDiskSaveIsReportedAndChangesNothing) {
    PutShortcut(QStringLiteral("vault"), "c:\\safe", "c:\\safe\\vault.txt", QStringLiteral("sesame"));
    // Both ways of overwriting a protected shortcut are tried: the empty password would remove the
    // password file, the other would replace it.
    for (const char* password : {"", "new secret"}) {
        SCOPED_TRACE(password);
        // Taken anew in each pass and after the shortcut has been put there, so it holds exactly
        // what the failed save must preserve.
        const QStringList before = testing_support::FolderState(prefix_.fs(), InstallDir);
        ExpectSure();
        ExpectOverwrite(Answer::Yes);
        boxes_.expect(QStringLiteral("The file shortcut could not be saved."), QStringLiteral("Velmo Strell"),
                      Buttons::Ok, Icon::Exclamation);
        OpenFromCommandBox([&](QDialog& w) {
            if (*password)
                TypePassword(w, QString::fromLatin1(password));
            TypeInto(NameBox(w), QStringLiteral("vault"));
            TypeInto(PathBox(w), QStringLiteral("d:\\open\\list.txt"));
            {
                // The inner block confines the full disk to the Save click; cancelling and reading
                // the folder back happen outside it.
                testing_support::FullDisk full;
                Click(w, "Command2");
            }
            EXPECT_TRUE(w.isVisible());
            Click(w, "Command1");
        });
        boxes_.verifyAllShown();
        EXPECT_EQ(testing_support::FolderState(prefix_.fs(), InstallDir), before);
    }
    // Neither pass may have touched the password, so the original one still has to open the
    // shortcut.
    EXPECT_TRUE(PasswordAccepted(QStringLiteral("vault"), QStringLiteral("sesame")));
}

// The association check on the target's last four characters, selected in the path box while
// the question is shown.
TEST_F(FileShortcutWindowTest, AssociationDecidesOnTheLastFourCharacters) {
    // What counts is the last four characters, not the extension: "page.HTML" is judged by "HTML",
    // without a dot. The two "run.com" rows differ only in the answer: Cancel refuses the save,
    // while OK opens the picker and the save goes on even if nothing is picked there.
    const struct {
        const char* path;
        const char* asked;     // the extension asked about, nullptr when no question comes
        Answer answer;
        bool saved;
    } cases[] = {
        {"c:\\docs\\Report.doc", nullptr, Answer::Ok, true},   // the table holds ".DOC"
        {"c:\\docs\\NOTES.TXT", nullptr, Answer::Ok, true},
        {"c:\\docs\\page.HTML", nullptr, Answer::Ok, true},    // "HTML" occurs in ".html"
        {"c:\\tools\\run.bat", nullptr, Answer::Ok, true},
        {"c:\\tools\\old.pif", nullptr, Answer::Ok, true},
        {"c:\\tools\\EDIT.EXE", ".EXE", Answer::Cancel, false},  // only lower case is a program
        {"c:\\tools\\run.com", ".com", Answer::Cancel, false},
        {"c:\\tools\\run.com", ".com", Answer::Ok, true},        // the picker is cancelled
        {"a.b", nullptr, Answer::Ok, true},                      // shorter than four characters
    };
    // The picker opens in the mode the command box left (none): its own caption; cancelled.
    modals_.on(QStringLiteral("Form16"), [&](QDialog& picker) {
        // This caption tells the question's picker from the one Browse opens, which is titled
        // "Browse".
        EXPECT_EQ(QStringLiteral("Find * Database"), picker.windowTitle());
        Click(picker, "Command2");
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = QString::fromLatin1(c.path);
        QString selectedWhileAsked;
        // The count runs on over all rows, so each row compares against its own starting value.
        const int pickerRuns = modals_.timesOpened(QStringLiteral("Form16"));
        ExpectSure();
        // The boxes depend on the row. "run.com" with Cancel expects the sure question, the
        // association question and the refusal; with OK the saved message takes the refusal's
        // place.
        if (c.asked)
            ExpectAssociationQuestion(QString::fromLatin1(c.asked), c.answer);
        if (c.asked && c.answer == Answer::Cancel)
            ExpectAssociationRefusal();
        if (c.saved)
            ExpectSaved();
        OpenFromCommandBox([&](QDialog& w) {
            // Set inside the script because it needs the open window, whose path box it reads
            // while the question is up.
            observed_.whileShown = [&](const QString& text) {
                // The hook runs for every box, so the other messages have to be left out or they
                // would overwrite the recorded selection.
                if (text.startsWith(QLatin1String("There is no program")))
                    selectedWhileAsked = PathBox(w)->selectedText();
            };
            // The added spaces show that the path is trimmed before its last four characters are
            // taken; otherwise "run.com " would give "com ".
            FillAndSave(w, QStringLiteral("target"), QStringLiteral(" ") + path + QStringLiteral(" "));
            EXPECT_EQ(path, PathBox(w)->text());
            // The selection lasts only as long as the question and must be gone whichever way it
            // was answered.
            EXPECT_FALSE(PathBox(w)->hasSelectedText());
            EXPECT_EQ(!c.saved, w.isVisible());
            if (w.isVisible())
                Click(w, "Command1");
        });
        // The hook holds references to this row's window and local variables, so it must not
        // outlive them.
        observed_.whileShown = nullptr;
        boxes_.verifyAllShown();
        // A row without a question leaves this empty, which also shows that the question did not
        // appear.
        EXPECT_EQ(QString::fromLatin1(c.asked ? c.asked : ""), selectedWhileAsked);
        EXPECT_EQ(c.asked && c.answer == Answer::Ok ? 1 : 0, modals_.timesOpened(QStringLiteral("Form16")) - pickerRuns);
        EXPECT_EQ(c.saved ? QByteArray(path.toLatin1() + "\r\n") : QByteArray(), Bytes(QStringLiteral("target.ex")));
        // Without this the next row would find "target" already there and run into an overwrite
        // question it does not expect.
        launcher::RemoveFileShortcut(launcher::InstallFolderOf(app()), QStringLiteral("target"));
    }
}

TEST_F(FileShortcutWindowTest, MissingAssociationTableAcceptsEveryFile) {
    // With the table gone, even an extension as unlikely as ".xyz" must be saved without a
    // question.
    prefix_.fs().removeFile(InstallFile(QStringLiteral("vname.vlm")));
    ExpectSure();
    ExpectSaved();
    OpenFromCommandBox([&](QDialog& w) { FillAndSave(w, QStringLiteral("song"), QStringLiteral("c:\\music\\a.xyz")); });
    EXPECT_EQ(QByteArray("c:\\music\\a.xyz\r\n"), Bytes(QStringLiteral("song.ex")));
}

// After "Browse" the question's picker opens in the program mode Browse left behind, with
// its own caption; what it picks there becomes this window's last pick.
TEST_F(FileShortcutWindowTest, AssociationPickerOpensInTheModeBrowseLeft) {
    // Browse raises no message box, so these three all belong to the single Save click.
    ExpectSure();
    ExpectAssociationQuestion(QStringLiteral(".com"), Answer::Ok);
    ExpectSaved();
    QStringList pickerCaptions;
    QStringList firstTypeEntries;
    // The same handler serves both pickers, first the one from Browse and then the one from the
    // question, and picks the same program each time.
    modals_.on(QStringLiteral("Form16"), [&](QDialog& picker) {
        pickerCaptions.append(picker.windowTitle());
        firstTypeEntries.append(picker.findChild<QComboBox*>(QStringLiteral("Combo1"))->itemText(0));
        picker.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("c:\\tools\\run.com"));
        Click(picker, "Command1");
    });
    OpenFromCommandBox([&](QDialog& w) {
        TypeInto(NameBox(w), QStringLiteral("runner"));
        Click(w, "Command4");
        EXPECT_EQ(QStringLiteral("c:\\tools\\run.com"), PathBox(w)->text());
        Click(w, "Command2");
        EXPECT_FALSE(w.isVisible());
    });
    // The captions differ while the first type entry is the same. That entry shows that the second
    // picker is still in program mode, although its title no longer says so.
    EXPECT_EQ((QStringList{QStringLiteral("Browse"), QStringLiteral("Find * Database")}), pickerCaptions);
    EXPECT_EQ((QStringList{launcher::ProgramTypeEntry, launcher::ProgramTypeEntry}), firstTypeEntries);
    EXPECT_EQ(QByteArray("c:\\tools\\run.com\r\n"), Bytes(QStringLiteral("runner.ex")));
}

// Browse sets the path box to this window's last pick: a cancelled picker before any pick
// empties it, after a pick keeps that pick.
TEST_F(FileShortcutWindowTest, BrowseSetsThePathToTheLastPick) {
    // Only the second run picks a file; all the others cancel. The count goes on into the second
    // window below, where the fourth run therefore cancels too.
    int pickerRuns = 0;
    modals_.on(QStringLiteral("Form16"), [&](QDialog& picker) {
        ++pickerRuns;
        EXPECT_EQ(QStringLiteral("Browse"), picker.windowTitle());
        if (pickerRuns == 2) {
            picker.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("d:\\bin\\tool.exe"));
            Click(picker, "Command1");
        } else {
            Click(picker, "Command2");
        }
    });
    OpenFromCommandBox([&](QDialog& w) {
        TypeInto(PathBox(w), QStringLiteral("c:\\typed.exe"));
        Click(w, "Command4");
        // The mode is kept even though this picker was cancelled.
        EXPECT_EQ(launcher::PickerMode::Program, state().LastPickerMode);
        // Cancelling does not restore "c:\typed.exe": nothing has been picked in this window yet,
        // so the box is set to an empty path.
        EXPECT_TRUE(PathBox(w)->text().isEmpty());
        Click(w, "Command4");
        EXPECT_EQ(QStringLiteral("d:\\bin\\tool.exe"), PathBox(w)->text());
        // Typing does not change the remembered pick, so the cancelled third run brings
        // "d:\bin\tool.exe" back over the edited text.
        TypeInto(PathBox(w), QStringLiteral("x"));
        Click(w, "Command4");
        EXPECT_EQ(QStringLiteral("d:\\bin\\tool.exe"), PathBox(w)->text());
        Click(w, "Command1");
    });
    // Checked before the second window opens, since that one runs the picker once more.
    EXPECT_EQ(3, pickerRuns);
    // The last pick dies with the window.
    OpenFromCommandBox([&](QDialog& w) {
        Click(w, "Command4");
        EXPECT_TRUE(PathBox(w)->text().isEmpty());
        Click(w, "Command1");
    });
}

// A protected save: the password file holds a hash, the box keeps the clear text, and a No
// to the question before does not change what is stored.
TEST_F(FileShortcutWindowTest, ProtectedSaveStoresTheHashedPassword) {
    // The first answer belongs to the Save inside FillAndSave, the other two boxes to the second
    // click.
    ExpectSure(Answer::No);
    ExpectSure();
    ExpectSaved();
    OpenFromCommandBox([&](QDialog& w) {
        // The outer spaces and capitals are typed on purpose, to be compared with what the box
        // shows and what is accepted later.
        TypePassword(w, QStringLiteral(" Open Sesame "));
        FillAndSave(w, QStringLiteral("vault"), QStringLiteral("c:\\safe\\vault.txt"));
        EXPECT_TRUE(w.isVisible());
        Click(w, "Command2");
        EXPECT_FALSE(w.isVisible());
        // The box must keep the text exactly as typed, neither trimmed nor replaced by the hash.
        EXPECT_EQ(QStringLiteral(" Open Sesame "), PasswordBox(w)->text());
    });
    const QByteArray stored = Bytes(QStringLiteral("vault.pas"));
    EXPECT_TRUE(stored.startsWith("$y$"));
    EXPECT_TRUE(stored.endsWith("\r\n"));
    // Put in lower case first, so that the clear password would be found in whatever letter case
    // it had been written.
    EXPECT_FALSE(stored.toLower().contains("sesame"));
    EXPECT_TRUE(Hidden(QStringLiteral("vault.pas")));
    // Typed as " Open Sesame " and accepted as "OPEN SESAME": outer spaces and letter case do not
    // count. Its first word alone is not enough.
    EXPECT_TRUE(PasswordAccepted(QStringLiteral("vault"), QStringLiteral("OPEN SESAME")));
    EXPECT_FALSE(PasswordAccepted(QStringLiteral("vault"), QStringLiteral("open")));
    EXPECT_EQ(QByteArray("c:\\safe\r\n"), Bytes(QStringLiteral("vault")));
}

TEST_F(FileShortcutWindowTest, SaveWithoutPasswordOverAProtectedShortcutRemovesThePassword) {
    PutShortcut(QStringLiteral("vault"), "c:\\safe", "c:\\safe\\vault.txt", QStringLiteral("sesame"));
    ExpectSure();
    ExpectOverwrite(Answer::Yes);
    ExpectSaved();
    // "Vault" has to find the existing "vault", or the overwrite question would not come.
    OpenFromCommandBox([&](QDialog& w) { FillAndSave(w, QStringLiteral("Vault"), QStringLiteral("d:\\open\\list.txt")); });
    // A password file left behind would keep the new, unprotected shortcut locked with the old
    // password.
    EXPECT_FALSE(Exists(QStringLiteral("vault.pas")));
    EXPECT_EQ(QByteArray("d:\\open\\list.txt\r\n"), Bytes(QStringLiteral("vault.ex")));
    EXPECT_EQ(QByteArray("d:\\open\r\n"), Bytes(QStringLiteral("vault")));
    EXPECT_TRUE(Hidden(QStringLiteral("vault")));
    EXPECT_EQ(1, lists_.refreshes);
}

}  // namespace
