// The file shortcut properties window (Form9), its lock, and its rename window (Form12).
#include "launcher/flows/file_shortcut_flows.h"
#include "launcher/passwords/password_store.h"
#include "launcher/stores/file_shortcut_store.h"
#include "tests/launcher/shortcut_windows/properties_test_app.h"
#include "tests/support/full_disk.h"
#include "tests/support/held_key.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

using namespace testing_support;
using launcher::FileShortcutPresets;
using platform::dosfs::Hidden;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

// Stands in the path box instead of the path while the window is locked, so the tests compare with
// it to tell the two states apart.
const QString kLocked = QStringLiteral("Path is locked by a password");

QString PathShown(QDialog& d) { return Control<QPlainTextEdit>(d, "Text6")->toPlainText(); }
QPushButton* PasswordButton(QDialog& d) { return Control<QPushButton>(d, "Command5"); }
// Text1 names the entry box in several windows, so this also finds the password box of the unlock,
// delete and settings prompts and of the Password Protection window.
QLineEdit* NameBox(QDialog& d) { return Control<QLineEdit>(d, "Text1"); }

// Starts each test with three hidden shortcuts on disk: "plain" and "other" without a password and
// "secret" with one. A test first queues the message boxes and the scripts of the windows that
// will open on top, then calls OpenProperties, whose own script drives Form9. A nested script runs
// in the middle of the Form9 script, at the click or menu choice that opens its window.
class FileShortcutPropertiesTest : public PropertiesFixture {
protected:
    FileShortcutPropertiesTest() {
        PutShortcut(QStringLiteral("plain"), "c:\\notes\\plain.txt");
        PutShortcut(QStringLiteral("secret"), "c:\\notes\\plan.txt");
        // Stored with a capital S; the tests type it in other cases and with outer spaces. EXPECT
        // is used because the ASSERT macros return from the function, which a constructor does not
        // allow.
        EXPECT_TRUE(launcher::StorePassword(prefix_.fs(), QStringLiteral("c:\\velmos"), QStringLiteral("secret"),
                                            QStringLiteral("Secret")));
        PutShortcut(QStringLiteral("other"), "c:\\notes\\other.txt");
    }

    // Writes the pair of files a shortcut consists of: the folder under the bare name and the
    // whole path under the name with .ex. The folder is fixed, so a path passed in should lie in
    // c:\notes.
    void PutShortcut(const QString& name, const QByteArray& path) {
        prefix_.put(InInstallDir(name), "c:\\notes\r\n", Hidden);
        prefix_.put(InInstallDir(name + QStringLiteral(".ex")), path + "\r\n", Hidden);
    }

    // Opens Form9 as the Options window does, after reading the shortcut into its selection.
    void OpenProperties(const QString& name, std::function<void(QDialog&)> script) {
        const auto shortcut = launcher::ReadFileShortcut(launcher::InstallFolderOf(app()), name);
        // A failure returns from this helper only; the calling test carries on without the window
        // having been opened.
        ASSERT_TRUE(shortcut);
        options().selection().SelectedShortcut = name;
        options().selection().SelectedTargetFile = shortcut->TargetPath;
        options().selection().SelectedTargetFolder = shortcut->TargetFolder;
        // The script must be registered before the next call, because it runs while the window is
        // open.
        ScriptFor(QStringLiteral("Form9"), std::move(script));
        app().showFileShortcutPropertiesWindow();
        // Checks that every queued box has been shown, so a test has to queue its boxes before it
        // calls OpenProperties, and a missing one is reported for the opening it belongs to.
        boxes_.verifyAllShown();
    }

    // The unlock prompt answered with the typed text.
    void UnlockWith(const QString& typed) {
        // The text is captured by value because the script runs after this function has returned.
        // Calls add up: two calls answer two prompts, in that order.
        modals_.on(QStringLiteral("Form3"), [typed](QDialog& prompt) {
            QTest::keyClicks(NameBox(prompt), typed);
            QTest::keyClick(NameBox(prompt), Qt::Key_Return);
        });
    }

    bool Accepts(const QString& name, const QString& typed) {
        // CheckPassword takes the typed text before the name, while StorePassword takes the name
        // first. Both are QString, so a swap would compile unnoticed.
        return launcher::CheckPassword(prefix_.fs(), QStringLiteral("c:\\velmos"), typed, name);
    }

    void ExpectSureToRename(Answer answer) {
        boxes_.expect(QStringLiteral("Are you sure?"), QStringLiteral("Rename"), Buttons::YesNo, Icon::None, answer);
    }

    void ExpectUnlockFirst() {
        boxes_.expect(QStringLiteral("Unlock the password to gain access"), QStringLiteral("Password Protection"),
                      Buttons::Ok, Icon::Exclamation);
    }
};

// What the window must show for one shortcut just after opening; passwordButton tells whether the
// lock button is visible.
struct OpeningCase {
    const char* name;
    QString pathShown;
    bool passwordButton;
};

TEST_F(FileShortcutPropertiesTest, OpensLockedOnlyForAProtectedShortcut) {
    // A third name, used by neither case, so the last check can tell the Options window's item
    // from one left over by a properties window.
    options().currentFile = QStringLiteral("other");
    const OpeningCase cases[] = {
        {"plain", QStringLiteral("c:\\notes\\plain.txt"), false},
        {"secret", kLocked, true},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        OpenProperties(name, [&](QDialog& d) {
            EXPECT_EQ(QStringLiteral("Properties of : ") + name, d.windowTitle());
            // Masks both hints at once, so the result is false only if neither button is there.
            EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            // Equal minimum and maximum sizes are what keep a Qt window from being resized.
            EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "fixed border";
            EXPECT_EQ(QStringLiteral("Path :"), Control<QLabel>(d, "Label1")->text());
            EXPECT_EQ(c.pathShown, PathShown(d));
            EXPECT_EQ(c.passwordButton, PasswordButton(d)->isVisible());
            EXPECT_EQ(QStringLiteral("Unlock Password"), PasswordButton(d)->text());
            // While the window is open, the password prompts work on its shortcut and not on
            // "other".
            EXPECT_EQ(name, app().passwordShortcutName());

            const std::pair<const char*, const char*> items[] = {{"del1", "Delete Shortcut"},
                                                                 {"ren1", "Rename Shortcut"},
                                                                 {"chn1", "Change File Path"},
                                                                 {"pass2", "Password Protection"}};
            for (const auto& [item, caption] : items)
                EXPECT_EQ(QString::fromLatin1(caption), Control<QAction>(d, item)->text());
            EXPECT_EQ(QStringLiteral("&Shortcut Options"), Control<QMenu>(d, "ShortcutOptions")->title());
            EXPECT_EQ(QStringLiteral("&Passwords"), Control<QMenu>(d, "Passwords")->title());

            // Help is recorded and leaves the window open; Command1 is what closes it.
            Click(d, "Command7");
            EXPECT_TRUE(d.isVisible());
            Click(d, "Command1");
            EXPECT_FALSE(d.isVisible());
        });
    }
    // One entry for each of the two openings. The extra parentheses keep the macro from splitting
    // the list at its comma.
    EXPECT_EQ((QStringList{QStringLiteral("3075"), QStringLiteral("3075")}), help_.positions);
    // With no properties window open the prompts work on the Options window's current item.
    EXPECT_EQ(QStringLiteral("other"), app().passwordShortcutName());
}

TEST_F(FileShortcutPropertiesTest, LockedRefusesRenameAndPathChangeUntilUnlocked) {
    // One refusal for the rename and one for the path change, both tried before unlocking.
    ExpectUnlockFirst();
    ExpectUnlockFirst();
    // The first prompt gets the right password, since outer spaces and letter case do not count;
    // the second gets a wrong one.
    UnlockWith(QStringLiteral(" SECRET "));
    UnlockWith(QStringLiteral("wrong"));
    boxes_.expect(QStringLiteral("Password is incorrect"), QStringLiteral("Password Protection"), Buttons::Ok,
                  Icon::Exclamation);
    OpenProperties(QStringLiteral("secret"), [&](QDialog& d) {
        Choose(d, "ren1");
        Choose(d, "chn1");
        // The refusal comes before any window opens, so neither the rename window nor the File
        // Shortcut window has been asked for.
        EXPECT_EQ(0, modals_.timesOpened(QStringLiteral("Form12")));
        EXPECT_TRUE(changes_.fileShortcutWindows.isEmpty());

        Click(d, "Command5");
        EXPECT_EQ(QStringLiteral("c:\\notes\\plan.txt"), PathShown(d));
        EXPECT_EQ(QStringLiteral("Lock Password"), PasswordButton(d)->text());

        Click(d, "Command5");  // locks again without a prompt
        EXPECT_EQ(kLocked, PathShown(d));
        EXPECT_EQ(QStringLiteral("Unlock Password"), PasswordButton(d)->text());
        EXPECT_EQ(1, modals_.timesOpened(QStringLiteral("Form3")));

        Click(d, "Command5");  // and asks again
        EXPECT_EQ(2, modals_.timesOpened(QStringLiteral("Form3")));
        // A wrong password leaves the window as it was before the prompt.
        EXPECT_EQ(kLocked, PathShown(d));
        Click(d, "Command1");
    });
}

TEST_F(FileShortcutPropertiesTest, RenamingAProtectedShortcutMovesItsPasswordAlong) {
    // Unlocking has to come first, as a locked window refuses the rename.
    UnlockWith(QStringLiteral("secret"));
    ExpectSureToRename(Answer::Yes);
    boxes_.expect(QStringLiteral("Command has been renamed"), QStringLiteral("Rename"), Buttons::Ok, Icon::None);
    modals_.on(QStringLiteral("Form12"), [&](QDialog& d) {
        EXPECT_EQ(QStringLiteral("Rename Command"), d.windowTitle());
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(QStringLiteral("Name :"), Control<QLabel>(d, "Label1")->text());
        EXPECT_EQ(QStringLiteral("secret"), NameBox(d)->text());
        // The box starts with the old name, and typed keys would be added to it.
        NameBox(d)->clear();
        // A run of typed spaces stays one space; Enter saves.
        QTest::keyClicks(NameBox(d), QStringLiteral("  Hidden   Plan "));
        // The two leading spaces and the three inner ones each shrink to one, and the single
        // trailing one stays. Trimming and lower case come only with the save, which turns "
        // Hidden Plan " into "hidden plan".
        EXPECT_EQ(QStringLiteral(" Hidden Plan "), NameBox(d)->text());
        QTest::keyClick(NameBox(d), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(NameBox(d)->text().isEmpty());
    });
    OpenProperties(QStringLiteral("secret"), [&](QDialog& d) {
        Click(d, "Command5");
        Choose(d, "ren1");
        // After a rename the caption changes its wording as well as the name.
        EXPECT_EQ(QStringLiteral("Path of : hidden plan"), d.windowTitle());
        // The prompts must follow at once, or they would look for the password under a name that
        // is gone.
        EXPECT_EQ(QStringLiteral("hidden plan"), app().passwordShortcutName());
        Click(d, "Command1");
    });
    // Masked with Hidden, so other attribute bits may be set without failing the check.
    for (const char* file : {"hidden plan", "hidden plan.ex", "hidden plan.pas"})
        EXPECT_EQ(Hidden, prefix_.attributes(InInstallDir(QString::fromLatin1(file))) & Hidden) << file;
    // All three files have to move; a password file left behind would no longer belong to its
    // shortcut.
    for (const char* file : {"secret", "secret.ex", "secret.pas"})
        EXPECT_FALSE(Exists(QString::fromLatin1(file))) << file;
    EXPECT_EQ("c:\\notes\\plan.txt\r\n", prefix_.bytes(InInstallDir(QStringLiteral("hidden plan.ex"))));
    // The moved password file must still accept the password when it is checked under the new
    // name.
    EXPECT_TRUE(Accepts(QStringLiteral("hidden plan"), QStringLiteral("Secret")));
    // The Options window keeps its own copy of the selected name, which has to be brought up to
    // date too.
    EXPECT_EQ(QStringLiteral("hidden plan"), options().selection().SelectedShortcut);
    EXPECT_EQ(1, lists_.refreshes);
}

// Return held in the name box saves once: one refusal of the empty name, not one for each
// repeat of the key.
TEST_F(FileShortcutPropertiesTest, AHeldReturnInTheRenameWindowSavesOnce) {
    boxes_.expect(QStringLiteral("No name entered"), QStringLiteral("Rename"), Buttons::Ok, Icon::Critical);
    modals_.on(QStringLiteral("Form12"), [&](QDialog& d) {
        // A name of nothing but spaces counts as empty.
        NameBox(d)->setText(QStringLiteral("   "));
        // Only one refusal is queued, so a save by a repeat of the key would show a box that the
        // test does not expect.
        HoldKey(NameBox(d), Qt::Key_Return, 3);
        EXPECT_TRUE(d.isVisible());
        // The refusal left the window open, so the script has to close it.
        d.reject();
    });
    OpenProperties(QStringLiteral("plain"), [&](QDialog& d) {
        Choose(d, "ren1");
        Click(d, "Command1");
    });
    EXPECT_TRUE(Exists(QStringLiteral("plain")));
}

// One attempt at saving in the rename window: the name put in the box, the message boxes it leads
// to in order, and whether the window is still open afterwards.
struct RenameStep {
    QString typed;
    QList<ExpectedBox> boxes;
    bool staysOpen;
};

TEST_F(FileShortcutPropertiesTest, RenameChecksTheNameInOrderAndChangesNothingOnARefusal) {
    const ExpectedBox sure{QStringLiteral("Are you sure?"), QStringLiteral("Rename"), Buttons::YesNo, Icon::None, Answer::Yes};
    // Makes a refusal box; these differ only in text and title.
    auto refusal = [](const char* text, const char* title) {
        return ExpectedBox{QString::fromLatin1(text), QString::fromLatin1(title), Buttons::Ok, Icon::Critical, Answer::Ok};
    };
    // The order of the boxes shows the order of the checks: an empty name is refused before the
    // question, the others only after a Yes. "Help" and "OTHER" show that preset commands and
    // existing shortcuts are matched without regard to case. The last step answers No, which
    // closes the window without a refusal.
    const RenameStep steps[] = {
        {QStringLiteral("   "), {refusal("No name entered", "Rename")}, true},
        {QStringLiteral("Help"), {sure, refusal("Shortcut name selected is a VS command", "Preset commands")}, true},
        {QStringLiteral("OTHER"), {sure, refusal("This name has the same name as another file shortcut", "Shortcut names")}, true},
        {QStringLiteral("a.b"), {sure, refusal("Shortcut names cannot have full stops", "Command names")}, true},
        {QStringLiteral("renamed"), {{sure.text, sure.title, sure.buttons, sure.icon, Answer::No}}, false},
    };
    // All steps share one opening of the window, so the boxes of every step, eight in all, are
    // queued beforehand in a single run.
    for (const RenameStep& step : steps)
        for (const ExpectedBox& box : step.boxes)
            boxes_.expect(box.text, box.title, box.buttons, box.icon, box.answer);
    modals_.on(QStringLiteral("Form12"), [&](QDialog& d) {
        for (const RenameStep& step : steps) {
            SCOPED_TRACE(step.typed.toStdString());
            // Replaces the name refused in the step before, so no step depends on the text of an
            // earlier one.
            NameBox(d)->setText(step.typed);
            Click(d, "Command2");
            EXPECT_EQ(step.staysOpen, d.isVisible());
        }
        EXPECT_TRUE(NameBox(d)->text().isEmpty()) << "No empties the box";
    });
    OpenProperties(QStringLiteral("plain"), [&](QDialog& d) {
        Choose(d, "ren1");
        // With no rename done, the caption keeps the wording it opened with.
        EXPECT_EQ(QStringLiteral("Properties of : plain"), d.windowTitle());
        Click(d, "Command1");
    });
    EXPECT_TRUE(Exists(QStringLiteral("plain")));
    EXPECT_TRUE(Exists(QStringLiteral("plain.ex")));
    EXPECT_FALSE(Exists(QStringLiteral("renamed")));
    // No file may be left in vmx once the refusals are over.
    EXPECT_TRUE(prefix_.fs().fileList(InInstallDir(QStringLiteral("vmx")), QStringLiteral("*.*"), true).isEmpty());
    EXPECT_EQ(0, lists_.refreshes);
    EXPECT_EQ(QStringLiteral("plain"), options().selection().SelectedShortcut);
}

TEST_F(FileShortcutPropertiesTest, RenameThatFailsOnDiskIsReportedNotAnnounced) {
    ExpectSureToRename(Answer::Yes);
    boxes_.expect(QStringLiteral("The file shortcut could not be renamed."), QStringLiteral("Rename"), Buttons::Ok,
                  Icon::Exclamation);
    modals_.on(QStringLiteral("Form12"), [&](QDialog& d) {
        NameBox(d)->setText(QStringLiteral("notes"));
        Click(d, "Command2");
        // A failure on disk keeps the window open, as a refused name does, so the script must
        // leave it through Command1.
        EXPECT_TRUE(d.isVisible());
        Click(d, "Command1");
    });
    // The .ex file is taken away inside the script and not earlier, because OpenProperties has to
    // read the whole shortcut before it opens the window.
    OpenProperties(QStringLiteral("plain"), [&](QDialog& d) {
        // Lost behind the window's back: only the main file can be renamed.
        prefix_.fs().setAttributes(InInstallDir(QStringLiteral("plain.ex")), platform::dosfs::Normal);
        ASSERT_TRUE(prefix_.fs().removeFile(InInstallDir(QStringLiteral("plain.ex"))));
        Choose(d, "ren1");
        // The caption, the prompts and the selection all stay with the old name when the rename
        // fails.
        EXPECT_EQ(QStringLiteral("Properties of : plain"), d.windowTitle());
        EXPECT_EQ(QStringLiteral("plain"), app().passwordShortcutName());
        Click(d, "Command1");
    });
    EXPECT_EQ(QStringLiteral("plain"), options().selection().SelectedShortcut);
    // A rename that got as far as the disk refreshes the lists even when it fails, unlike a name
    // refused beforehand, which leaves the count at 0.
    EXPECT_EQ(1, lists_.refreshes);
}

// A rename writes nothing but empty probe files, so it goes through on a full disk, every
// file keeping its bytes and its hidden attribute.
TEST_F(FileShortcutPropertiesTest, RenameGoesThroughOnAFullDisk) {
    ExpectSureToRename(Answer::Yes);
    boxes_.expect(QStringLiteral("Command has been renamed"), QStringLiteral("Rename"), Buttons::Ok, Icon::None);
    modals_.on(QStringLiteral("Form12"), [&](QDialog& d) {
        NameBox(d)->setText(QStringLiteral("notes"));
        // The disk is full from here to the end of this script, so it covers the whole save, while
        // the files are checked after it has been freed.
        FullDisk full;
        Click(d, "Command2");
        EXPECT_FALSE(d.isVisible());
    });
    OpenProperties(QStringLiteral("plain"), [&](QDialog& d) {
        Choose(d, "ren1");
        Click(d, "Command1");
    });
    EXPECT_FALSE(Exists(QStringLiteral("plain")));
    // Both files keep their old contents under the new name: the target is still plain.txt, since
    // only the shortcut is renamed.
    EXPECT_EQ("c:\\notes\r\n", prefix_.bytes(InInstallDir(QStringLiteral("notes"))));
    EXPECT_EQ("c:\\notes\\plain.txt\r\n", prefix_.bytes(InInstallDir(QStringLiteral("notes.ex"))));
    // Compared whole, not masked, so an extra attribute picked up on the way would fail too.
    for (const char* file : {"notes", "notes.ex"})
        EXPECT_EQ(Hidden, prefix_.attributes(InInstallDir(QString::fromLatin1(file)))) << file;
    EXPECT_TRUE(prefix_.fs().fileList(InInstallDir(QStringLiteral("vmx")), QStringLiteral("*.*"), true).isEmpty());
}

// unlock tells whether the script must unlock first; the last two fields are the password presets
// that the File Shortcut window has to be handed.
struct RepathCase {
    const char* name;
    bool unlock;
    bool passwordProtected;
    QString unlockedPassword;
};

TEST_F(FileShortcutPropertiesTest, ChangeFilePathOpensThePathChangeModeAndShowsTheNewPath) {
    const RepathCase cases[] = {
        {"plain", false, false, QString()},
        {"secret", true, true, QStringLiteral("secret")},
    };
    // The File Shortcut window saving under the fixed name with the password it was given.
    changes_.onFileShortcutWindow = [&](const FileShortcutPresets& presets) {
        // An unprotected shortcut passes std::nullopt and not an empty password, so the save
        // leaves it without a password file.
        const auto password = presets.passwordProtected ? std::optional<QString>(presets.unlockedPassword) : std::nullopt;
        launcher::SaveFileShortcut(app(), presets.name, QStringLiteral("c:\\notes\\new.txt"), password,
                                   [&](const QString& name, const QString& clear) {
                                       return launcher::StorePassword(launcher::InstallFolderOf(app()), name, clear);
                                   });
    };
    for (const RepathCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        // The list of requested windows grows with each opening, and the check below expects
        // exactly one for each row.
        changes_.fileShortcutWindows.clear();
        if (c.unlock)
            UnlockWith(QStringLiteral(" SeCret"));
        boxes_.expect(QStringLiteral("File shortcut has been saved"), QStringLiteral("Shortcut Saved"), Buttons::Ok,
                      Icon::None);
        OpenProperties(name, [&](QDialog& d) {
            if (c.unlock)
                Click(d, "Command5");
            Choose(d, "chn1");
            // For "secret" this also shows that the window stays unlocked after the change.
            EXPECT_EQ(QStringLiteral("c:\\notes\\new.txt"), PathShown(d));
            Click(d, "Command1");
        });
        ASSERT_EQ(1, changes_.fileShortcutWindows.size());
        const FileShortcutPresets& presets = changes_.fileShortcutWindows[0];
        EXPECT_EQ(FileShortcutPresets::Opener::ChangePath, presets.opener);
        EXPECT_EQ(name, presets.name);
        EXPECT_EQ(c.passwordProtected, presets.passwordProtected);
        // Typed as " SeCret", the password is handed on as "secret", trimmed and in lower case.
        EXPECT_EQ(c.unlockedPassword, presets.unlockedPassword);
        EXPECT_EQ("c:\\notes\\new.txt\r\n", prefix_.bytes(InInstallDir(name + QStringLiteral(".ex"))));
        // The password file must survive the save for "secret" and must not appear for "plain".
        EXPECT_EQ(c.passwordProtected, Exists(name + QStringLiteral(".pas")));
    }
    EXPECT_TRUE(Accepts(QStringLiteral("secret"), QStringLiteral("SECRET")));
}

TEST_F(FileShortcutPropertiesTest, DeleteAsksPlainlyOrThroughTheDeletePrompt) {
    // The name is part of the question, so a box queued for one shortcut does not match the
    // deletion of another.
    const auto sureToDelete = [&](const char* name, Answer answer) {
        boxes_.expect(QStringLiteral("Are you sure you want to delete: (") + QString::fromLatin1(name) + QStringLiteral(")?"),
                      QStringLiteral("Delete Command"), Buttons::OkCancel, Icon::None, answer);
    };
    // Two choices of the menu item follow: the first is cancelled and changes nothing, the second
    // deletes and closes the window.
    sureToDelete("plain", Answer::Cancel);
    sureToDelete("plain", Answer::Ok);
    OpenProperties(QStringLiteral("plain"), [&](QDialog& d) {
        Choose(d, "del1");
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(Exists(QStringLiteral("plain")));
        Choose(d, "del1");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FALSE(Exists(QStringLiteral("plain")));
    EXPECT_FALSE(Exists(QStringLiteral("plain.ex")));
    EXPECT_EQ(1, lists_.refreshes);

    // A protected shortcut, even while locked, goes through the delete prompt, which closes
    // the properties window too.
    modals_.on(QStringLiteral("Form6"), [&](QDialog& prompt) {
        // The prompt names the shortcut it is about to delete.
        EXPECT_EQ(QStringLiteral("Enter password for secret"), Control<QLabel>(prompt, "Label1")->text());
        QTest::keyClicks(NameBox(prompt), QStringLiteral("secret"));
        QTest::keyClick(NameBox(prompt), Qt::Key_Return);
    });
    // A protected shortcut needs both the password and this question.
    sureToDelete("secret", Answer::Ok);
    OpenProperties(QStringLiteral("secret"), [&](QDialog& d) {
        Choose(d, "del1");
        EXPECT_FALSE(d.isVisible());
    });
    // The password file has to go as well, so that none is left for a later shortcut of the same
    // name.
    for (const char* file : {"secret", "secret.ex", "secret.pas"})
        EXPECT_FALSE(Exists(QString::fromLatin1(file))) << file;
    // Counted on from the first half: one refresh for each shortcut deleted, none for the
    // cancelled attempt.
    EXPECT_EQ(2, lists_.refreshes);
}

TEST_F(FileShortcutPropertiesTest, PasswordProtectionSetsThePasswordOrAsksForTheCurrentOne) {
    // Unprotected: the Password Protection window in mode No Password; saving a password there
    // locks the properties window.
    modals_.on(QStringLiteral("Form14"), [&](QDialog& protection) {
        EXPECT_EQ(QStringLiteral("No Password"), Control<QPushButton>(protection, "ModeButton")->text());
        // The script switches the mode away from No Password before it types and saves.
        Click(protection, "ModeButton");
        QTest::keyClicks(NameBox(protection), QStringLiteral("Fresh"));
        Click(protection, "SaveButton");
    });
    OpenProperties(QStringLiteral("plain"), [&](QDialog& d) {
        Choose(d, "pass2");
        EXPECT_EQ(kLocked, PathShown(d));
        // The button is hidden for a shortcut without a password, so it has to appear as soon as
        // one is set, without reopening the window.
        EXPECT_TRUE(PasswordButton(d)->isVisible());
        EXPECT_EQ(QStringLiteral("Unlock Password"), PasswordButton(d)->text());
        Click(d, "Command1");
    });
    // Stored from "Fresh" and checked as "fresh", so case is ignored for a password set through
    // this window too.
    EXPECT_TRUE(Accepts(QStringLiteral("plain"), QStringLiteral("fresh")));

    // Protected: the settings prompt first.
    modals_.on(QStringLiteral("Form2"), [&](QDialog& prompt) {
        // The prompt asks for the current password before the settings can be changed; a wrong one
        // ends the attempt.
        QTest::keyClicks(NameBox(prompt), QStringLiteral("wrong"));
        QTest::keyClick(NameBox(prompt), Qt::Key_Return);
    });
    boxes_.expect(QStringLiteral("Password is incorrect"), QStringLiteral("Password Protection"), Buttons::Ok,
                  Icon::Exclamation);
    OpenProperties(QStringLiteral("secret"), [&](QDialog& d) {
        Choose(d, "pass2");
        EXPECT_EQ(kLocked, PathShown(d));
        Click(d, "Command1");
    });
    // The one opening is from the first half; the wrong password did not lead to a second.
    EXPECT_EQ(1, modals_.timesOpened(QStringLiteral("Form14")));
}

}  // namespace
