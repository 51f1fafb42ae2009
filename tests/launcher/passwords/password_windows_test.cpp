#include "launcher/passwords/password_store.h"

#include "tests/support/accessibility.h"
#include "tests/support/full_disk.h"
#include "tests/support/launcher_fixture.h"
#include "tests/support/role_fakes.h"
#include "tests/support/widget_actions.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <utility>

namespace {

using launcher::LockState;
using launcher::ProtectionMode;
using platform::dosfs::Hidden;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;
using testing_support::Click;

const QString kInstallDir = QStringLiteral("c:\\velmos");

// Joins with a single backslash, so file is a bare name such as "secret.pas" without a leading
// separator.
QString Path(const QString& file) { return kInstallDir + QLatin1Char('\\') + file; }

// The prompts and the protection window give their text box the same object name, so one helper
// serves them all. It returns null if the box is missing.
QLineEdit* Box(QDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("Text1")); }
void TypeIn(QDialog& d, const QString& text) { QTest::keyClicks(Box(d), text); }
// Sends the key to the box itself, as a user typing there would, so it also tests how the dialog
// handles Return from the box.
void EnterIn(QDialog& d) { QTest::keyClick(Box(d), Qt::Key_Return); }
QPushButton* Button(QDialog& d, const char* name) { return d.findChild<QPushButton*>(QString::fromLatin1(name)); }

class PasswordWindowsTest : public testing_support::LauncherFixture {
protected:
    PasswordWindowsTest() {
        properties_.shortcut = QStringLiteral("secret");
        launcher::RoleStandIns standIns;
        standIns.properties = &properties_;
        standIns.lists = &lists_;
        standIns.help = &help_;
        StandIn(standIns);
        PrepareInstallDir();
        StartLauncher();
        // A shortcut is a hidden file with the folder and a second one ending in .ex with the
        // target. A protected one also has a .pas file. "secret" gets all three and "plain" only
        // the first two, so the tests have a shortcut of each kind.
        prefix_.put(Path(QStringLiteral("secret")), "c:\\notes\r\n", Hidden);
        prefix_.put(Path(QStringLiteral("secret.ex")), "c:\\notes\\plan.txt\r\n", Hidden);
        // The password is stored with a capital letter, while the tests type it in other forms.
        // EXPECT is used because a fatal assertion returns from its function, which a constructor
        // does not allow.
        EXPECT_TRUE(launcher::StorePassword(prefix_.fs(), kInstallDir, QStringLiteral("secret"), QStringLiteral("Secret")));
        prefix_.put(Path(QStringLiteral("plain")), "c:\\notes\r\n", Hidden);
        prefix_.put(Path(QStringLiteral("plain.ex")), "c:\\notes\\plain.txt\r\n", Hidden);
    }

    launcher::LauncherApplication& app() { return *app_; }

    // The properties and Options windows stood in for: the name they would give, and what
    // the password windows tell them.
    testing_support::FakePropertiesLink properties_;
    testing_support::FakeOptionsLink lists_;
    testing_support::RecordingHelp help_;
    // Asks the password store directly, without any window, whether a text opens the shortcut. The
    // order changes on the way: this helper takes the name first, CheckPassword the typed text
    // first.
    bool Accepts(const QString& name, const QString& typed) {
        return launcher::CheckPassword(prefix_.fs(), kInstallDir, typed, name);
    }
    bool Exists(const QString& file) { return prefix_.fs().exists(Path(file)); }
};

// One prompt with the form name its handler is registered under, its caption, the call that opens
// it and a text it must refuse.
struct PromptCase {
    const char* form;
    const char* caption;
    // A pointer to a member function, so one loop can open each of the prompts. The call needs
    // brackets around the object and the pointer, because the call operator binds more tightly
    // than the .* operator.
    void (launcher::PasswordWindowOpeners::*show)();
    const char* wrong;
};

// "secret!" is the right password with one more character, so a check that compared only the
// beginning would let it through.
const PromptCase kPrompts[] = {
    {"Form6", "Enter password to delete...", &launcher::PasswordWindowOpeners::showDeletePasswordPrompt, "wrong"},
    {"Form3", "Password Protection", &launcher::PasswordWindowOpeners::showUnlockPasswordPrompt, ""},
    {"Form2", "Password Protection", &launcher::PasswordWindowOpeners::showPasswordSettingsPrompt, "secret!"},
};

TEST_F(PasswordWindowsTest, PromptsShowOnlyAMaskedBoxAndCloseOnAWrongPassword) {
    // Kept so that the end of the test can show that three refusals left the password file as it
    // was, byte for byte.
    const QByteArray passwordBytes = prefix_.bytes(Path(QStringLiteral("secret.pas")));
    for (const PromptCase& c : kPrompts) {
        SCOPED_TRACE(c.form);
        boxes_.expect(QStringLiteral("Password is incorrect"), QStringLiteral("Password Protection"), Buttons::Ok,
                      Icon::Exclamation);
        // If the form never opened, the checks in the handler would be skipped without a failure.
        // The flag turns that into one.
        bool ran = false;
        modals_.on(QString::fromLatin1(c.form), [&](QDialog& d) {
            ran = true;
            EXPECT_EQ(QString::fromLatin1(c.caption), d.windowTitle());
            EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
            // The size divides exactly: 2970 / 15 is 198 and 1005 / 15 is 67.
            EXPECT_EQ(QSize(198, 67), d.size());  // 2970 by 1005 twips
            auto* label = d.findChild<QLabel*>(QStringLiteral("Label1"));
            ASSERT_NE(nullptr, label);
            EXPECT_EQ(QStringLiteral("Enter password for secret"), label->text());
            EXPECT_EQ(QRect(8, 8, 161, 17), label->geometry());
            ASSERT_NE(nullptr, Box(d));
            EXPECT_EQ(QLineEdit::Password, Box(d)->echoMode());
            EXPECT_EQ(QRect(16, 32, 161, 25), Box(d)->geometry());
            // Without buttons the Enter key is the way to answer, so the box has to handle it
            // itself.
            EXPECT_TRUE(d.findChildren<QPushButton*>().isEmpty());
            EXPECT_FALSE(testing_support::AccessibleName(Box(d)).isEmpty());

            TypeIn(d, QString::fromLatin1(c.wrong));
            // Escape and close() are the two usual ways out of a dialog, and both must be ignored.
            // This is tested with the text already typed, before Enter.
            QTest::keyClick(Box(d), Qt::Key_Escape);
            d.close();
            EXPECT_TRUE(d.isVisible()) << "only Enter closes a prompt";
            EnterIn(d);
            EXPECT_FALSE(d.isVisible());
        });
        (app().*c.show)();
        EXPECT_TRUE(ran);
        boxes_.verifyAllShown();
    }
    // A refused password must have no effect: no lock state reported, the properties window left
    // open and the protection window not shown.
    EXPECT_TRUE(properties_.locks.isEmpty());
    EXPECT_EQ(0, properties_.closed);
    EXPECT_EQ(0, modals_.timesOpened(QStringLiteral("Form14")));
    EXPECT_TRUE(Exists(QStringLiteral("secret")));
    EXPECT_EQ(passwordBytes, prefix_.bytes(Path(QStringLiteral("secret.pas"))));
}

TEST_F(PasswordWindowsTest, UnlockPromptUnlocksWithThePasswordAsChecked) {
    modals_.on(QStringLiteral("Form3"), [&](QDialog& d) {
        // The spaces around the word and the mixed case must not matter. What is passed on below
        // is the trimmed, lower-case form "secret".
        TypeIn(d, QStringLiteral("  SeCret "));
        EnterIn(d);
        EXPECT_FALSE(d.isVisible());
    });
    app().showUnlockPasswordPrompt();
    // The count is asserted first, because the next lines read the first entry.
    ASSERT_EQ(1, properties_.locks.size());
    EXPECT_EQ(LockState::Unlocked, properties_.locks[0].first);
    EXPECT_EQ(QStringLiteral("secret"), properties_.locks[0].second);
}

TEST_F(PasswordWindowsTest, DeletePromptRemovesTheShortcutOnlyWhenConfirmed) {
    // The handler is registered once and serves both rounds. It reads this variable by reference
    // to know which answer is coming.
    bool confirmed = false;
    modals_.on(QStringLiteral("Form6"), [&](QDialog& d) {
        TypeIn(d, QStringLiteral("SECRET"));
        EnterIn(d);
        EXPECT_FALSE(d.isVisible());
        // After a confirmed deletion the box is emptied, while a cancelled one leaves the text.
        // The second round types the whole password again, so leftover text must not be joined to
        // it.
        EXPECT_EQ(confirmed, Box(d)->text().isEmpty());
    });
    // Cancel has to come first, since OK deletes the files that both rounds need.
    for (Answer answer : {Answer::Cancel, Answer::Ok}) {
        confirmed = answer == Answer::Ok;
        SCOPED_TRACE(confirmed ? "OK" : "Cancel");
        boxes_.expect(QStringLiteral("Are you sure you want to delete: (secret)?"), QStringLiteral("Delete Command"),
                      Buttons::OkCancel, Icon::None, answer);
        app().showDeletePasswordPrompt();
        boxes_.verifyAllShown();
        // The three files of the shortcut go together or stay together. A leftover .pas file would
        // otherwise protect a new shortcut of the same name.
        for (const char* file : {"secret", "secret.ex", "secret.pas"})
            EXPECT_EQ(!confirmed, Exists(QString::fromLatin1(file))) << file;
        // The counters run on through both rounds. Cancel must leave them at 0 and OK raises each
        // to 1, so a call made in the wrong round is noticed.
        EXPECT_EQ(confirmed ? 1 : 0, lists_.refreshes);
        EXPECT_EQ(confirmed ? 1 : 0, properties_.closed);
    }
    EXPECT_TRUE(Exists(QStringLiteral("plain")));
}

TEST_F(PasswordWindowsTest, SettingsPromptHandsTheTypedPasswordToTheProtectionWindow) {
    bool protectionShown = false;
    modals_.on(QStringLiteral("Form2"), [&](QDialog& d) {
        TypeIn(d, QStringLiteral(" SECRET "));
        EnterIn(d);
        // The protection window opens and closes within the handling of the Enter key, so the flag
        // is already set when EnterIn returns.
        EXPECT_TRUE(protectionShown);
        EXPECT_FALSE(d.isVisible());
    });
    modals_.on(QStringLiteral("Form14"), [&](QDialog& d) {
        protectionShown = true;
        EXPECT_EQ(QStringLiteral("Password Protected"), Button(d, "ModeButton")->text());
        EXPECT_TRUE(Box(d)->isEnabled());
        // The box is filled with the checked form of the password, so " SECRET " arrives as
        // "secret".
        EXPECT_EQ(QStringLiteral("secret"), Box(d)->text());
        Click(d, "CancelButton");
        EXPECT_FALSE(d.isVisible());
    });
    const QByteArray before = prefix_.bytes(Path(QStringLiteral("secret.pas")));
    app().showPasswordSettingsPrompt();
    // The order matters as well: the prompt comes first, and the protection window opens only once
    // the password is accepted.
    EXPECT_EQ((QStringList{QStringLiteral("Form2"), QStringLiteral("Form14")}), modals_.opened());
    // Cancelling must leave the password file untouched, although the window was given the right
    // password.
    EXPECT_EQ(before, prefix_.bytes(Path(QStringLiteral("secret.pas"))));
    EXPECT_TRUE(properties_.locks.isEmpty());
}

TEST_F(PasswordWindowsTest, ProtectionWindowSwitchesModesKeepingTheText) {
    modals_.on(QStringLiteral("Form14"), [&](QDialog& d) {
        EXPECT_EQ(QStringLiteral("Password Protection"), d.windowTitle());
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        auto* label = d.findChild<QLabel*>(QStringLiteral("Label1"));
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(QStringLiteral("Password :"), label->text());
        EXPECT_EQ(QLineEdit::Password, Box(d)->echoMode());
        // The window was opened with a null string as its password, so the box starts empty.
        EXPECT_TRUE(Box(d)->text().isEmpty());
        const std::pair<const char*, const char*> buttons[] = {{"ModeButton", "Password Protected"},
                                                              {"SaveButton", "Save and Exit"},
                                                              {"CancelButton", "Cancel"},
                                                              {"HelpButton", "Help"}};
        for (const auto& [name, caption] : buttons) {
            ASSERT_NE(nullptr, Button(d, name)) << name;
            EXPECT_EQ(QString::fromLatin1(caption), Button(d, name)->text());
            EXPECT_FALSE(testing_support::AccessibleName(Button(d, name)).isEmpty());
        }
        EXPECT_TRUE(label->isEnabled());

        // Text is typed before the mode changes, to show that switching to "No Password" only
        // disables the box and does not clear it.
        TypeIn(d, QStringLiteral("typed"));
        Click(d, "ModeButton");
        EXPECT_EQ(QStringLiteral("No Password"), Button(d, "ModeButton")->text());
        EXPECT_FALSE(label->isEnabled());
        EXPECT_FALSE(Box(d)->isEnabled());
        EXPECT_EQ(QStringLiteral("typed"), Box(d)->text());
        Click(d, "ModeButton");
        EXPECT_EQ(QStringLiteral("Password Protected"), Button(d, "ModeButton")->text());
        EXPECT_TRUE(Box(d)->isEnabled());

        // Enter must not trigger one of the buttons, as a default button would in a dialog. The
        // missing .pas file at the end of the test confirms that nothing was saved.
        EnterIn(d);
        EXPECT_TRUE(d.isVisible()) << "Enter in the box saves nothing";
        Click(d, "CancelButton");
        EXPECT_FALSE(d.isVisible());
    });
    // "plain" has no password file, so one found after the test could only come from this window.
    properties_.shortcut = QStringLiteral("plain");
    app().showPasswordProtectionWindow(ProtectionMode::PasswordProtected, QString());
    EXPECT_FALSE(Exists(QStringLiteral("plain.pas")));
    EXPECT_TRUE(properties_.locks.isEmpty());
}

// Space on the mode button switches its caption, and a screen reader is told the new one as a
// notice: Qt tells it no name that Orca can speak.
QStringList noticesShown;
// A free function with a list at file scope, because Qt's update handler is a plain function
// pointer and cannot carry captured variables.
void RecordNotice(QAccessibleEvent* event) {
    // Keeps only the showing of objects whose role is a notification. The interface is tested
    // before its role is read, because an event can come without one.
    if (event->type() == QAccessible::ObjectShow && event->accessibleInterface() &&
        event->accessibleInterface()->role() == QAccessible::Notification)
        noticesShown << event->accessibleInterface()->text(QAccessible::Name);
}

TEST_F(PasswordWindowsTest, TheModeButtonTellsItsNewCaption) {
    modals_.on(QStringLiteral("Form14"), [&](QDialog& d) {
        QPushButton* mode = Button(d, "ModeButton");
        // A window has to be active for its child to have the keyboard focus. The assertion stops
        // here if that failed, before a handler is installed that would need removing.
        d.activateWindow();
        mode->setFocus();
        ASSERT_TRUE(mode->hasFocus());
        const testing_support::AccessibleEventLog active;  // as with a screen reader listening
        // The list is global, so it is emptied just before the handler goes in and contains only
        // what the two key presses cause.
        noticesShown.clear();
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&RecordNotice);
        QTest::keyClick(mode, Qt::Key_Space);
        EXPECT_EQ(QStringLiteral("No Password"), mode->text());
        QTest::keyClick(mode, Qt::Key_Space);
        // The earlier handler is put back before the results are compared, so later events from
        // the window do not reach RecordNotice.
        QAccessible::installUpdateHandler(previous);
        // One notice for each switch, in order. A caption told twice, or not at all, would change
        // the list.
        EXPECT_EQ((QStringList{QStringLiteral("No Password"), QStringLiteral("Password Protected")}), noticesShown);
        Click(d, "CancelButton");
    });
    properties_.shortcut = QStringLiteral("plain");
    app().showPasswordProtectionWindow(ProtectionMode::PasswordProtected, QString());
}

TEST_F(PasswordWindowsTest, SavingProtectsTheShortcutAndRefusesAnEmptyPassword) {
    // Announced once although Save is clicked twice, because only the first attempt is refused.
    boxes_.expect(QStringLiteral("No password name has been given"), QStringLiteral("Password Protection"), Buttons::Ok,
                  Icon::Exclamation);
    modals_.on(QStringLiteral("Form14"), [&](QDialog& d) {
        // A password of nothing but spaces counts as empty. It must be refused with the window
        // left open and no file created.
        TypeIn(d, QStringLiteral("   "));
        Click(d, "SaveButton");
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(Exists(QStringLiteral("plain.pas")));
        // Removes the three spaces, so the second attempt contains only what is typed next.
        Box(d)->clear();
        TypeIn(d, QStringLiteral(" New One "));
        Click(d, "SaveButton");
        EXPECT_FALSE(d.isVisible());
    });
    properties_.shortcut = QStringLiteral("plain");
    app().showPasswordProtectionWindow(ProtectionMode::PasswordProtected, QString());

    const QByteArray bytes = prefix_.bytes(Path(QStringLiteral("plain.pas")));
    // "$y$" is the prefix of a yescrypt hash in the crypt format, so the file holds a hash and not
    // the password.
    EXPECT_TRUE(bytes.startsWith("$y$"));
    // The bytes are put in lower case before the search, so the typed password would be found in
    // whatever case it was written.
    EXPECT_FALSE(bytes.toLower().contains("new one"));
    EXPECT_EQ(Hidden, prefix_.attributes(Path(QStringLiteral("plain.pas"))) & Hidden);
    // Spaces and case are ignored when saving as well as when checking: " New One " was typed, and
    // "NEW ONE" opens the shortcut.
    EXPECT_TRUE(Accepts(QStringLiteral("plain"), QStringLiteral("NEW ONE")));
    ASSERT_EQ(1, properties_.locks.size());
    EXPECT_EQ(LockState::Locked, properties_.locks[0].first);
    // The properties window is told that the shortcut is locked, but the message does not carry
    // the password along.
    EXPECT_TRUE(properties_.locks[0].second.isEmpty());
}

TEST_F(PasswordWindowsTest, ScrambledPasswordIsHashedByTheNextSave) {
    // Replaces the hash from the constructor with a password file in another form. The prompt must
    // accept "ABC" against it, or the protection window would not open and nothing would be saved.
    const QByteArray scrambled("\xE1\xE2\xE3\r\n");
    prefix_.put(Path(QStringLiteral("secret.pas")), scrambled, Hidden);
    modals_.on(QStringLiteral("Form2"), [&](QDialog& d) {
        TypeIn(d, QStringLiteral("ABC"));
        EnterIn(d);
    });
    // Save is clicked without typing, so the password written is the one the prompt handed over.
    modals_.on(QStringLiteral("Form14"), [&](QDialog& d) { Click(d, "SaveButton"); });
    app().showPasswordSettingsPrompt();

    const QByteArray bytes = prefix_.bytes(Path(QStringLiteral("secret.pas")));
    EXPECT_TRUE(bytes.startsWith("$y$"));
    // Only the first three bytes are looked for, because the line end after them says nothing
    // about the password.
    EXPECT_FALSE(bytes.contains(scrambled.left(3)));
    EXPECT_TRUE(Accepts(QStringLiteral("secret"), QStringLiteral("abc")));
    ASSERT_EQ(1, properties_.locks.size());
    EXPECT_EQ(LockState::Locked, properties_.locks[0].first);
}

TEST_F(PasswordWindowsTest, NoPasswordModeDeletesThePasswordFile) {
    // A read-only file is harder to delete, so this shows that the attribute does not stop the
    // removal.
    prefix_.fs().setAttributes(Path(QStringLiteral("secret.pas")), Hidden | platform::dosfs::ReadOnly);
    modals_.on(QStringLiteral("Form14"), [&](QDialog& d) {
        EXPECT_EQ(QStringLiteral("No Password"), Button(d, "ModeButton")->text());
        EXPECT_FALSE(Box(d)->isEnabled());
        // The password handed in is shown although the box is disabled, and after saving it is
        // cleared.
        EXPECT_EQ(QStringLiteral("kept"), Box(d)->text());
        Click(d, "SaveButton");
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(Box(d)->text().isEmpty());
    });
    // "plain" has no .pas file, so the second round shows that removing a password that is not
    // there counts as success and is reported in the same way.
    for (const char* name : {"secret", "plain"}) {
        SCOPED_TRACE(name);
        properties_.locks.clear();
        properties_.shortcut = QString::fromLatin1(name);
        app().showPasswordProtectionWindow(ProtectionMode::NoPassword, QStringLiteral("kept"));
        EXPECT_FALSE(Exists(QString::fromLatin1(name) + QStringLiteral(".pas")));
        // Only the protection is removed. The shortcut's own file must remain.
        EXPECT_TRUE(Exists(QString::fromLatin1(name) + QStringLiteral(".ex")));
        ASSERT_EQ(1, properties_.locks.size());
        EXPECT_EQ(LockState::NoPassword, properties_.locks[0].first);
    }
}

TEST_F(PasswordWindowsTest, FailedSaveOrRemovalIsReportedAndKeepsTheWindowOpen) {
    // A folder with the name of the password file makes both actions fail, since it can neither be
    // written nor deleted as a file. One obstacle thus serves both cases.
    ASSERT_TRUE(prefix_.fs().makeFolder(Path(QStringLiteral("broken.pas"))));
    properties_.shortcut = QStringLiteral("broken");
    const std::pair<ProtectionMode, const char*> cases[] = {
        {ProtectionMode::PasswordProtected, "The password could not be saved"},
        {ProtectionMode::NoPassword, "The password could not be removed"},
    };
    modals_.on(QStringLiteral("Form14"), [&](QDialog& d) {
        Click(d, "SaveButton");
        // The window stays open after the message, so the user can try again or cancel. Nothing is
        // reported to the properties window, which would otherwise show a state that the files do
        // not have.
        EXPECT_TRUE(d.isVisible());
        Click(d, "CancelButton");
    });
    for (const auto& [mode, message] : cases) {
        SCOPED_TRACE(message);
        boxes_.expect(QString::fromLatin1(message), QStringLiteral("Password Protection"), Buttons::Ok,
                      Icon::Exclamation);
        app().showPasswordProtectionWindow(mode, QStringLiteral("abc"));
        boxes_.verifyAllShown();
    }
    EXPECT_TRUE(properties_.locks.isEmpty());
    EXPECT_TRUE(prefix_.fs().isFolder(Path(QStringLiteral("broken.pas"))));
}

// On a full disk a new password is reported as not saved and the old password file stays,
// so the old password still opens the shortcut.
TEST_F(PasswordWindowsTest, FullDiskPasswordSaveIsReportedAndTheOldOneStays) {
    properties_.shortcut = QStringLiteral("secret");
    // Read before the window opens, as the measure of what must still be there after the failed
    // save.
    const QByteArray old = prefix_.bytes(Path(QStringLiteral("secret.pas")));
    boxes_.expect(QStringLiteral("The password could not be saved"), QStringLiteral("Password Protection"), Buttons::Ok,
                  Icon::Exclamation);
    modals_.on(QStringLiteral("Form14"), [&](QDialog& d) {
        {
            // The disk is full only within this block, while Save runs. Its end frees the disk
            // again before the window is cancelled and the files are read.
            testing_support::FullDisk full;
            Click(d, "SaveButton");
        }
        EXPECT_TRUE(d.isVisible());
        Click(d, "CancelButton");
    });
    app().showPasswordProtectionWindow(ProtectionMode::PasswordProtected, QStringLiteral("new one"));
    boxes_.verifyAllShown();
    EXPECT_TRUE(properties_.locks.isEmpty());
    EXPECT_EQ(old, prefix_.bytes(Path(QStringLiteral("secret.pas"))));
    // Compared as a whole, without masking, so an attribute added or lost by the failed save is
    // noticed too.
    EXPECT_EQ(Hidden, prefix_.attributes(Path(QStringLiteral("secret.pas"))));
    EXPECT_TRUE(Accepts(QStringLiteral("secret"), QStringLiteral("secret")));
}

TEST_F(PasswordWindowsTest, HelpOpensTheGuideAtThePasswordPage) {
    modals_.on(QStringLiteral("Form14"), [&](QDialog& d) {
        Click(d, "HelpButton");
        EXPECT_EQ(QStringLiteral("3469"), state().HelpPosition);
        EXPECT_EQ(1, help_.positions.size());
        EXPECT_TRUE(d.isVisible());
        Click(d, "CancelButton");
    });
    app().showPasswordProtectionWindow(ProtectionMode::PasswordProtected, QString());
}

}  // namespace
