// The File Shortcut window as each of its openers presets it, and the saves those presets
// lead to.

#include "tests/launcher/shortcut_windows/file_shortcut_fixture.h"

#include <QApplication>
#include <QTest>

namespace {

using file_shortcut_test::Button;
using file_shortcut_test::Click;
using file_shortcut_test::NameBox;
using file_shortcut_test::PasswordBox;
using file_shortcut_test::PasswordCheck;
using file_shortcut_test::PathBox;
using file_shortcut_test::TypeInto;
using launcher::FileShortcutPresets;
using Opener = launcher::FileShortcutPresets::Opener;
using platform::ui::Answer;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class FileShortcutPresetsTest : public file_shortcut_test::FileShortcutFixture {};

// Builds the presets in one expression so that they fit in a table row. oldPath is not among the
// arguments, so a test that needs it sets it afterwards.
FileShortcutPresets Presets(Opener opener, const char* name, const char* path, bool passwordProtected = false,
                            const char* unlockedPassword = "") {
    FileShortcutPresets presets;
    presets.opener = opener;
    presets.name = QString::fromLatin1(name);
    presets.path = QString::fromLatin1(path);
    presets.passwordProtected = passwordProtected;
    presets.unlockedPassword = QString::fromLatin1(unlockedPassword);
    return presets;
}

// Runs one window for each row of the table and compares its boxes with that row. No message box
// is expected, since every row leaves without saving.
TEST_F(FileShortcutPresetsTest, EachOpenerPresetsItsBoxes) {
    const struct {
        const char* opener;
        FileShortcutPresets presets;
        const char* name;
        bool nameEnabled;
        const char* path;
        bool pathEnabled;       // the path box and "Browse"
        // Whether the password check box is checked, which is separate from whether the user may
        // change it.
        bool passwordControlled;
        // False in both path-change rows: there the protection is fixed, whether it is on or off.
        bool checkEnabled;
        const char* password;   // nullptr: the password box is hidden
        // Object name of the control that has the focus at the start. It is the name box, Text1,
        // except where that box is disabled; then it is the path box, Text7.
        const char* focus;
    } cases[] = {
        {"new", Presets(Opener::New, "", ""), "", true, "", true, false, true, nullptr, "Text1"},
        {"add document", Presets(Opener::AddDocument, "", "c:\\my documents\\plan.odt"), "", true,
         "c:\\my documents\\plan.odt", false, false, true, nullptr, "Text1"},
        {"change path", Presets(Opener::ChangePath, "editor", ""), "editor", false, "", true, false, false, nullptr,
         "Text7"},
        {"change path, protected", Presets(Opener::ChangePath, "vault", "", true, "sesame"), "vault", false, "", true,
         true, false, "sesame", "Text7"},
        {"error solving", Presets(Opener::ErrorSolving, "lost", ""), "lost", true, "", true, false, true, nullptr,
         "Text1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        OpenWithPresets(c.presets, [&](QDialog& w) {
            EXPECT_EQ(QString::fromLatin1(c.name), NameBox(w)->text());
            EXPECT_EQ(c.nameEnabled, NameBox(w)->isEnabled());
            EXPECT_EQ(QString::fromLatin1(c.path), PathBox(w)->text());
            EXPECT_EQ(c.pathEnabled, PathBox(w)->isEnabled());
            // "Browse" fills the path box, so it has to be enabled and disabled together with it.
            EXPECT_EQ(c.pathEnabled, Button(w, "Command4")->isEnabled());
            EXPECT_EQ(c.passwordControlled, PasswordCheck(w)->isChecked());
            EXPECT_EQ(c.checkEnabled, PasswordCheck(w)->isEnabled());
            EXPECT_EQ(c.password != nullptr, PasswordBox(w)->isVisible());
            if (c.password) {
                EXPECT_EQ(QString::fromLatin1(c.password), PasswordBox(w)->text());
                // The password that unlocked the shortcut is shown for the save but cannot be
                // edited here.
                EXPECT_FALSE(PasswordBox(w)->isEnabled());
            }
            for (const char* button : {"Command1", "Command2", "Command3"})
                EXPECT_TRUE(Button(w, button)->isEnabled()) << button;
            // Keeps the next line from using a null pointer. A failure leaves only this lambda, so
            // the test itself goes on to the next row.
            ASSERT_NE(nullptr, QApplication::focusWidget());
            EXPECT_EQ(QString::fromLatin1(c.focus), QApplication::focusWidget()->objectName());
            // Leaves without a save, which is why the lists are not refreshed below.
            Click(w, "Command1");
        });
    }
    EXPECT_EQ(5, modals_.timesOpened(QStringLiteral("Form4")));
    EXPECT_EQ(0, lists_.refreshes);
}

TEST_F(FileShortcutPresetsTest, AddingADocumentSavesItsPath) {
    // The boxes are queued in the order they must appear. No overwrite question is among them,
    // because no shortcut of this name exists yet.
    ExpectSure();
    ExpectSaved();
    OpenWithPresets(Presets(Opener::AddDocument, "", "c:\\my documents\\Plan.ODT"), [&](QDialog& w) {
        TypeInto(NameBox(w), QStringLiteral("Plan"));
        Click(w, "Command2");
        EXPECT_FALSE(w.isVisible());
    });
    // A save makes two files: plan.ex holds the whole path with its letter case kept, and plan
    // holds only the folder, here c:\my documents.
    EXPECT_EQ(QByteArray("c:\\my documents\\Plan.ODT\r\n"), Bytes(QStringLiteral("plan.ex")));
    EXPECT_EQ(QByteArray("c:\\my documents\r\n"), Bytes(QStringLiteral("plan")));
    EXPECT_EQ(1, lists_.refreshes);
}

// The path of a protected shortcut changes behind the overwrite question; the password that
// unlocked it is stored afresh, so the same password still opens it.
TEST_F(FileShortcutPresetsTest, ChangingThePathOfAProtectedShortcutKeepsItsPassword) {
    PutShortcut(QStringLiteral("vault"), "c:\\safe", "c:\\safe\\vault.txt", QStringLiteral("sesame"));
    // Taken before the window opens, to compare with the file that the save writes.
    const QByteArray oldHash = Bytes(QStringLiteral("vault.pas"));
    // Two clicks on Command2 use up these five boxes: the first ends at the No and leaves the
    // window open, the second goes through both questions to the saved message.
    ExpectSure();
    ExpectOverwrite(Answer::No);
    ExpectSure();
    ExpectOverwrite(Answer::Yes);
    ExpectSaved();
    OpenWithPresets(Presets(Opener::ChangePath, "vault", "", true, "sesame"), [&](QDialog& w) {
        // With the name box disabled, the focus passes over Help to the path box.
        Button(w, "Command3")->setFocus();
        EXPECT_EQ(PathBox(w), QApplication::focusWidget());
        Click(w, "Command3");
        TypeInto(PathBox(w), QStringLiteral("d:\\vault\\list.txt"));
        Click(w, "Command2");
        EXPECT_TRUE(w.isVisible());
        Click(w, "Command2");
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(QStringList{QStringLiteral("3075")}, help_.positions);
    EXPECT_EQ(QByteArray("d:\\vault\\list.txt\r\n"), Bytes(QStringLiteral("vault.ex")));
    // The same name and password give other bytes the second time, so comparing files cannot show
    // that a password is unchanged; only a password check can.
    EXPECT_NE(oldHash, Bytes(QStringLiteral("vault.pas")));
    // Stored as "sesame" and typed as "Sesame": letter case does not count.
    EXPECT_TRUE(PasswordAccepted(QStringLiteral("vault"), QStringLiteral("Sesame")));
    EXPECT_TRUE(Hidden(QStringLiteral("vault.pas")));
}

// In the path-change mode the window tells a screen reader whose path it changes and what
// the path is now (the name box, disabled, is no Tab stop), and Tab reaches Help: only a
// focus that comes another way passes over it to the path box.
TEST_F(FileShortcutPresetsTest, ChangingThePathTellsTheShortcutAndReachesHelpByTab) {
    FileShortcutPresets presets = Presets(Opener::ChangePath, "editor", "");
    // The present path travels in oldPath, while path stays empty for the new one to be typed.
    presets.oldPath = QStringLiteral("c:\\tools\\edit.exe");
    OpenWithPresets(presets, [&](QDialog& w) {
        EXPECT_EQ(QStringLiteral("Change the path of the file shortcut editor. Its path is now c:\\tools\\edit.exe."),
                  w.accessibleDescription());
        Button(w, "Command1")->setFocus();
        // Real key events are needed here: setFocus passes another focus reason than Tab does, and
        // in the test above it sends the focus on to the path box.
        QTest::keyClick(Button(w, "Command1"), Qt::Key_Tab);
        EXPECT_EQ(Button(w, "Command3"), QApplication::focusWidget());
        QTest::keyClick(Button(w, "Command3"), Qt::Key_Backtab);
        EXPECT_EQ(Button(w, "Command1"), QApplication::focusWidget());
        w.reject();
    });
}

TEST_F(FileShortcutPresetsTest, RepairingALostTargetSavesUnderThePresetName) {
    // The shortcut is already on disk, so saving under the preset name brings up the overwrite
    // question.
    PutShortcut(QStringLiteral("lost"), "c:\\gone", "c:\\gone\\app.exe");
    ExpectSure();
    ExpectOverwrite(Answer::Yes);
    ExpectSaved();
    OpenWithPresets(Presets(Opener::ErrorSolving, "lost", ""), [&](QDialog& w) {
        TypeInto(PathBox(w), QStringLiteral("c:\\found\\app.exe"));
        Click(w, "Command2");
    });
    // The folder file is derived from the new path: c:\found\app.exe gives c:\found. Both files
    // must change together, or the shortcut would name two places.
    EXPECT_EQ(QByteArray("c:\\found\r\n"), Bytes(QStringLiteral("lost")));
    EXPECT_EQ(QByteArray("c:\\found\\app.exe\r\n"), Bytes(QStringLiteral("lost.ex")));
    EXPECT_EQ(1, lists_.refreshes);
}

}  // namespace
