// The Options window with the real windows it opens: the properties, rename and change windows
// of folder, web and file shortcuts, the password prompts and the File Shortcut window, each
// standing over the window that opened it, with every message over the window that asks.

#include "launcher/passwords/password_store.h"
#include "tests/launcher/options/options_fixture.h"
#include "tests/support/widget_actions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace options_tests;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;
using testing_support::Control;

// The item is triggered synchronously, so a modal window it opens has run its script and closed
// before this returns. Scripts and expected boxes must therefore be registered before the call. A
// missing item fails the test but returns only from this helper, and the caller goes on.
void Choose(QWidget& window, const char* menuItem) {
    QAction* item = Control<QAction>(window, menuItem);
    ASSERT_NE(nullptr, item);
    item->trigger();
    QApplication::processEvents();
}

// Focus is given and its events are delivered before the first key, so whatever the box does on
// gaining focus cannot disturb the typed text. Nothing is selected or cleared here: existing text
// stays unless the box itself selects it.
void TypeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(box, text);
}

// Return submits the prompt, so any box that follows a correct password must be expected before
// the window opens. Keys go straight to the box, without relying on where the focus is.
void TypePassword(QDialog& prompt, const QString& password) {
    auto* box = Control<QLineEdit>(prompt, "Text1");
    QTest::keyClicks(box, password);
    QTest::keyClick(box, Qt::Key_Return);
}

// Gives either the target path or the text of Locked, which makes it the tests' measure of whether
// a protected shortcut is open.
QString PathShown(QDialog& properties) { return Control<QPlainTextEdit>(properties, "Text6")->toPlainText(); }

const QString Locked = QStringLiteral("Path is locked by a password");

class OptionsIntegrationTest : public OptionsFixture {
protected:
    // The tag picks the base constructor that leaves the real windows in place. The extension list
    // holds .txt and .html but not .doc, which is why the test that saves report.doc expects the
    // association question while those saving plan.txt or Report.TXT expect none.
    OptionsIntegrationTest() : OptionsFixture(RealWindows{}) {
        modals_.showModally();
        prefix_.put(InInstallDir(QStringLiteral("vname.vlm")), "\".txt .html\"\r\n");
    }

    // The script runs each time the window opens from now on, once the window is found
    // standing over the window of the owner's object name.
    void On(const char* form, const char* owner, std::function<void(QDialog&)> script) {
        // One handler is registered per window name, and it looks the script up at the moment the
        // window opens. Calling On again for the same name thus replaces the script for later
        // openings instead of adding a second one. A script stays registered after the block that
        // set it ends, so one that captures locals by reference must be replaced before its window
        // opens again outside that block.
        const QString name = QString::fromLatin1(form);
        if (!scripts_.contains(name))
            modals_.on(name, [this, name](QDialog& window) { scripts_[name](window); });
        // The owner's name is copied into the closure because the script runs later. A window
        // without a parent fails the assertion and its script is skipped, while a wrong owner is
        // only reported and the script still runs.
        scripts_[name] = [owner = QString::fromLatin1(owner), script = std::move(script)](QDialog& window) {
            ASSERT_NE(nullptr, window.parentWidget()) << window.objectName().toStdString();
            EXPECT_EQ(owner, window.parentWidget()->objectName()) << "owner of " << window.objectName().toStdString();
            script(window);
        };
    }

    // Adds the asking window's object name to what the fixture's ExpectBox checks, so a message
    // standing over the wrong window is told apart from a correct one with the same text.
    void Expect(const char* owner, const QString& text, const QString& title, Buttons buttons, Icon icon,
                Answer answer = Answer::Ok) {
        boxes_.expect(text, title, buttons, icon, answer, QString::fromLatin1(owner));
    }

    QByteArray Bytes(const QString& file) const { return prefix_.bytes(InInstallDir(file)); }
    bool Exists(const QString& file) { return prefix_.fs().exists(InInstallDir(file)); }
    // Tests the one attribute bit, so other attributes set on the file make no difference.
    bool Hidden(const QString& file) const {
        return (prefix_.attributes(InInstallDir(file)) & platform::dosfs::Hidden) != 0;
    }
    // Asks the launcher's own password check instead of comparing stored bytes, since the stored
    // form may differ for one and the same password. The typed text goes before the shortcut name
    // in the call, and both are strings, so a swap would still compile.
    bool PasswordAccepted(const QString& name, const QString& typed) {
        return launcher::CheckPassword(prefix_.fs(), QStringLiteral("c:\\velmos"), typed, name);
    }

    // The File Shortcut window's save sequence up to its end, each box over that window.
    void ExpectSure() {
        // File shortcuts ask with Yes and No, so the answer has to be given as Yes; the default of
        // Ok fits only the folder and web windows, which ask with OK and Cancel.
        Expect("Form4", QStringLiteral("Are you sure?"), QStringLiteral("File Shortcut"), Buttons::YesNo, Icon::None,
               Answer::Yes);
    }
    void ExpectOverwrite() {
        Expect("Form4", QStringLiteral("This shortcut name already exists, do you want to overwrite it?"),
               QStringLiteral("Shortcut names"), Buttons::YesNo, Icon::None, Answer::Yes);
    }
    void ExpectSaved() {
        Expect("Form4", QStringLiteral("File shortcut has been saved"), QStringLiteral("Shortcut Saved"), Buttons::Ok,
               Icon::None);
    }

private:
    // The current script for each window, keyed by object name; a key's presence also tells On
    // that the handler is already registered.
    QHash<QString, std::function<void(QDialog&)>> scripts_;
};

// ---- folder and web shortcuts ------------------------------------------------------------------

struct KindCase {
    // One row describes everything in which folder and web shortcuts differ, so the same test
    // bodies serve both. This name becomes the suffix of the test's name.
    const char* name;
    const char* database;
    const char* list;
    const char* viewOption;
    QString workValue;
    QString homeValue;
    // The picture the properties window must show for this kind; the one in the next field must be
    // hidden.
    const char* picture;
    const char* otherPicture;
    QString changeCaption;
    const char* changeForm;
    const char* valueBox;
    // The folder row's value has a space in it. A record is the name, a space and the value, so
    // "work d:\new work" also checks that the value is kept whole past its own space.
    QString newValue;
    QString saveTitle;
    QString overwriteQuestion;
    // Held per kind because the two titles differ in letter case: "Shortcut exists" for folders
    // and "Shortcut Exists" for web addresses.
    QString overwriteTitle;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name for a parameter;
// without it a failure would show the struct as raw bytes.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

const KindCase KindCases[] = {
    {"Folder", "dirname.vlm", "List2", "FolderShortcutsOption", "c:\\work", "c:\\home", "FolderPicture",
     "WebPicture", "Change folder path", "Form22", "PathBox", "d:\\new work", "Folder Shortcut",
     "This folder shortcut already exists. Do you want to overwrite it?", "Shortcut exists"},
    {"Web", "webname.vlm", "List3", "WebShortcutsOption", "http://work.example.com", "ftp://home.example.com",
     "WebPicture", "FolderPicture", "Change URL address", "Form23", "UrlBox", "http://new.example.com/work",
     "Web Shortcut", "This web shortcut already exists. Do you want to overwrite it?", "Shortcut Exists"},
};

class DatabaseShortcutIntegrationTest : public OptionsIntegrationTest,
                                        public ::testing::WithParamInterface<KindCase> {
protected:
    DatabaseShortcutIntegrationTest() {
        const KindCase& c = GetParam();
        // Both kinds start with the same two records, work before home, so a test can tell a
        // record that kept its place from one that was moved to the end.
        PutDatabase(c.database, ("work " + c.workValue + "\r\nhome " + c.homeValue).toLatin1());
        // Gives the file shortcuts list an entry. ExpectListReloaded demands a current item there,
        // and an empty list could not have one.
        PutFileShortcut(QStringLiteral("hello"), QStringLiteral("c:\\velmos"), QStringLiteral("c:\\velmos\\hello.txt"));
    }

    QByteArray Database() const { return Bytes(QString::fromLatin1(GetParam().database)); }
    // One pair of quotes surrounds all the records together, with a line break between records and
    // one after the closing quote. For the folder kind the starting file is "work c:\work, a line
    // break, home c:\home" and a final line break.
    static QByteArray DatabaseOf(const QString& text) { return '"' + text.toLatin1() + "\"\r\n"; }

    // After a change the lists are read again and the file shortcuts view is shown, its option
    // chosen and the focus in its list at a current entry, never on a view option; the test
    // then goes back to the kind's view.
    void ExpectListReloaded(QDialog& options, const QStringList& names) {
        // The list is read while it is hidden: its entries must be up to date even though another
        // view is showing.
        QListWidget* list = List(options, GetParam().list);
        EXPECT_EQ(names, Entries(list));
        EXPECT_FALSE(list->isVisible());
        QListWidget* files = List(options, "File1");
        EXPECT_TRUE(files->isVisible());
        EXPECT_TRUE(options.findChild<QRadioButton*>(QStringLiteral("FileShortcutsOption"))->isChecked());
        // Asks the window for its focus child instead of asking the list whether it has the focus,
        // so the check does not depend on the window being the active one.
        EXPECT_EQ(files, options.focusWidget());
        EXPECT_NE(nullptr, files->currentItem());
        // Callers double-click in the kind's own list next, so that list has to be showing again.
        ClickButton(options, GetParam().viewOption);
    }

    void ExpectRenameQuestion(const QString& name) {
        // The question names the shortcut as it was before the rename, so after work has become
        // Work the next question must say (Work).
        Expect("Form7", QStringLiteral("Are you sure you want to rename: (") + name + QStringLiteral(")?"),
               QStringLiteral("Rename Shortcut"), Buttons::OkCancel, Icon::None);
    }
    // Hides the base class's ExpectOverwrite, which takes no arguments and fits the File Shortcut
    // window only. The owner is passed in because both the rename window and the change window can
    // ask this.
    void ExpectOverwrite(const char* owner, Answer answer) {
        Expect(owner, GetParam().overwriteQuestion, GetParam().overwriteTitle, Buttons::YesNo, Icon::None, answer);
    }
};

// Rename through Form7: a change of letter case asks nothing and keeps the record's place; a
// name another shortcut has asks the kind's question, No keeping the file and the rename
// window, Yes putting the renamed record in place of the other.
TEST_P(DatabaseShortcutIntegrationTest, RenameFromThePropertiesWindow) {
    const KindCase& c = GetParam();
    OpenOptions([&](QDialog& d) {
        ClickButton(d, c.viewOption);
        On("Form28", "Form8", [&](QDialog& p) {
            EXPECT_EQ(QStringLiteral("Properties of: work"), p.windowTitle());
            EXPECT_EQ(c.workValue, Control<QLineEdit>(p, "PathField")->text());
            EXPECT_TRUE(Control<QLabel>(p, c.picture)->isVisible());
            EXPECT_FALSE(Control<QLabel>(p, c.otherPicture)->isVisible());
            EXPECT_EQ(c.changeCaption, Control<QAction>(p, "ChangePath")->text());
            On("Form7", "Form28", [&](QDialog& r) {
                auto* name = Control<QLineEdit>(r, "NameField");
                EXPECT_EQ(QStringLiteral("work"), name->selectedText());
                // The whole old name is selected, so typing replaces it. The new name equals the
                // old one apart from case, and no overwrite question is expected: a shortcut does
                // not clash with itself.
                QTest::keyClicks(name, QStringLiteral("Work"));
                ClickButton(r, "SaveButton");
            });
            ExpectRenameQuestion(QStringLiteral("work"));
            Choose(p, "RenameShortcut");
            EXPECT_FALSE(p.isVisible());
        });
        DoubleClick(List(d, c.list), QStringLiteral("work"));
        // Only the letters of the name changed: the record is still first and home is untouched.
        EXPECT_EQ(DatabaseOf("Work " + c.workValue + "\r\nhome " + c.homeValue), Database());
        ExpectListReloaded(d, {"Work", "home"});

        // The properties window is opened afresh, so its script is replaced; the old one would
        // expect the title with the former name.
        On("Form28", "Form8", [&](QDialog& p) {
            EXPECT_EQ(QStringLiteral("Properties of: Work"), p.windowTitle());
            On("Form7", "Form28", [&](QDialog& r) {
                QTest::keyClicks(Control<QLineEdit>(r, "NameField"), QStringLiteral("home"));
                ClickButton(r, "SaveButton");
                EXPECT_TRUE(r.isVisible()) << "a declined overwrite keeps the rename window";
                ClickButton(r, "CancelButton");
            });
            ExpectRenameQuestion(QStringLiteral("Work"));
            ExpectOverwrite("Form7", Answer::No);
            Choose(p, "RenameShortcut");
            EXPECT_TRUE(p.isVisible()) << "Cancel closes the rename window only";
            // A declined overwrite followed by Cancel must leave the database byte for byte as it
            // was.
            EXPECT_EQ(DatabaseOf("Work " + c.workValue + "\r\nhome " + c.homeValue), Database());

            // The same properties window is still open after the cancelled attempt, so the rename
            // can be chosen again from it.
            On("Form7", "Form28", [&](QDialog& r) {
                QTest::keyClicks(Control<QLineEdit>(r, "NameField"), QStringLiteral("home"));
                ClickButton(r, "SaveButton");
            });
            ExpectRenameQuestion(QStringLiteral("Work"));
            ExpectOverwrite("Form7", Answer::Yes);
            Choose(p, "RenameShortcut");
            EXPECT_FALSE(p.isVisible());
        });
        DoubleClick(List(d, c.list), QStringLiteral("Work"));
        // Two records become one: it has the name home but the value that belonged to Work, and
        // the old home value is gone.
        EXPECT_EQ(DatabaseOf("home " + c.workValue), Database());
        ExpectListReloaded(d, {"home"});
        Close(d);
    });
    // The case change, the declined overwrite and the accepted one make three openings. The count
    // matters because checks inside a script that never ran would fail nothing.
    EXPECT_EQ(3, modals_.timesOpened(QStringLiteral("Form7")));
}

// The change window opens in change mode over the properties window; its save replaces the
// record behind the overwrite question and closes both. A delete closes the properties window.
TEST_P(DatabaseShortcutIntegrationTest, ChangePathAndDeleteFromThePropertiesWindow) {
    const KindCase& c = GetParam();
    OpenOptions([&](QDialog& d) {
        ClickButton(d, c.viewOption);
        On("Form28", "Form8", [&](QDialog& p) {
            On(c.changeForm, "Form28", [&](QDialog& w) {
                auto* name = Control<QLineEdit>(w, "NameBox");
                EXPECT_EQ(QStringLiteral("work"), name->text());
                // In change mode the name is fixed and the value starts empty, not filled with the
                // old path, so the typed text is the complete new value.
                EXPECT_FALSE(name->isEnabled());
                auto* value = Control<QLineEdit>(w, c.valueBox);
                EXPECT_TRUE(value->text().isEmpty());
                TypeInto(value, c.newValue);
                ClickButton(w, "SaveButton");
            });
            Expect(c.changeForm, QStringLiteral("Are you sure?"), c.saveTitle, Buttons::OkCancel, Icon::None);
            ExpectOverwrite(c.changeForm, Answer::Yes);
            Choose(p, "ChangePath");
            EXPECT_FALSE(p.isVisible());
        });
        DoubleClick(List(d, c.list), QStringLiteral("work"));
        // Unlike the change of letter case, a changed path moves the record: work was first and
        // now stands after home.
        EXPECT_EQ(DatabaseOf("home " + c.homeValue + "\r\nwork " + c.newValue), Database());
        ExpectListReloaded(d, {"home", "work"});

        On("Form28", "Form8", [&](QDialog& p) {
            EXPECT_EQ(c.homeValue, Control<QLineEdit>(p, "PathField")->text());
            Expect("Form28", QStringLiteral("Are you sure you want to delete: (home)?"), QStringLiteral("Delete Shortcut"),
                   Buttons::OkCancel, Icon::None);
            Choose(p, "DeleteShortcut");
            EXPECT_FALSE(p.isVisible());
        });
        DoubleClick(List(d, c.list), QStringLiteral("home"));
        EXPECT_EQ(DatabaseOf("work " + c.newValue), Database());
        ExpectListReloaded(d, {"work"});
        Close(d);
    });
}

// GoogleTest builds each test's name from this text, so a new row needs a unique name made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, DatabaseShortcutIntegrationTest, ::testing::ValuesIn(KindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- file shortcuts ---------------------------------------------------------------------------

class FileShortcutIntegrationTest : public OptionsIntegrationTest {
protected:
    FileShortcutIntegrationTest() {
        // The target has to exist: a shortcut with a missing target gets the error question on a
        // double-click, as the test with lost shows, instead of its properties window.
        prefix_.put(QStringLiteral("c:\\notes\\plan.txt"), "x");
        PutFileShortcut(QStringLiteral("secret"), QStringLiteral("c:\\notes"), QStringLiteral("c:\\notes\\plan.txt"),
                        QStringLiteral("Sesame"));
    }

    // The unlock prompt over the properties window, for the shortcut it names.
    void UnlockAs(const QString& name, const QString& typed) {
        // Name and typed text are captured by value because the prompt opens only on a later
        // click, after this method's parameters are gone.
        On("Form3", "Form9", [name, typed](QDialog& prompt) {
            EXPECT_EQ(QStringLiteral("Password Protection"), prompt.windowTitle());
            EXPECT_EQ(QStringLiteral("Enter password for ") + name, Control<QLabel>(prompt, "Label1")->text());
            TypePassword(prompt, typed);
        });
    }
    void ExpectUnlockFirst() {
        Expect("Form9", QStringLiteral("Unlock the password to gain access"), QStringLiteral("Password Protection"),
               Buttons::Ok, Icon::Exclamation);
    }
};

// A protected shortcut: locked until unlocked, renamed with its password moving along, given a
// new path with the password kept, and deleted through the delete prompt.
TEST_F(FileShortcutIntegrationTest, ProtectedShortcutThroughItsPropertiesWindow) {
    OpenOptions([&](QDialog& d) {
        QListWidget* files = List(d, "File1");
        On("Form9", "Form8", [&](QDialog& p) {
            auto* passwordButton = Control<QPushButton>(p, "Command5");
            EXPECT_EQ(QStringLiteral("Properties of : secret"), p.windowTitle());
            EXPECT_EQ(Locked, PathShown(p));
            EXPECT_TRUE(passwordButton->isVisible());
            EXPECT_EQ(QStringLiteral("Unlock Password"), passwordButton->text());

            ExpectUnlockFirst();
            Choose(p, "ren1");
            ExpectUnlockFirst();
            Choose(p, "chn1");
            // Neither refused choice may open a window. Counts cannot be negative, so a sum of
            // zero proves both are zero.
            EXPECT_EQ(0, modals_.timesOpened(QStringLiteral("Form12")) + modals_.timesOpened(QStringLiteral("Form4")));

            // The password was set as Sesame; capitals and surrounding blanks in what is typed
            // must not keep the prompt from accepting it.
            UnlockAs(QStringLiteral("secret"), QStringLiteral(" SESAME "));
            ClickButton(p, "Command5");
            EXPECT_EQ(QStringLiteral("Lock Password"), passwordButton->text());
            EXPECT_EQ(QStringLiteral("c:\\notes\\plan.txt"), PathShown(p));

            On("Form12", "Form9", [&](QDialog& r) {
                EXPECT_EQ(QStringLiteral("Rename Command"), r.windowTitle());
                auto* name = Control<QLineEdit>(r, "Text1");
                EXPECT_EQ(QStringLiteral("secret"), name->text());
                // Selecting everything makes the typed name replace secret instead of being added
                // to it.
                name->selectAll();
                QTest::keyClicks(name, QStringLiteral("Vault"));
                ClickButton(r, "Command2");
            });
            Expect("Form12", QStringLiteral("Are you sure?"), QStringLiteral("Rename"), Buttons::YesNo, Icon::None,
                   Answer::Yes);
            Expect("Form12", QStringLiteral("Command has been renamed"), QStringLiteral("Rename"), Buttons::Ok,
                   Icon::None);
            Choose(p, "ren1");
            // The rename leaves this window open. The typed Vault is stored in lower case, and the
            // title, the list behind the window and the Options selection must all follow.
            EXPECT_EQ(QStringLiteral("Path of : vault"), p.windowTitle());
            EXPECT_EQ(QStringList{QStringLiteral("vault")}, Entries(files));
            EXPECT_EQ(QStringLiteral("vault"), Selection(d).SelectedShortcut);
            // A protected shortcut consists of three files: the bare name holds the folder, .ex
            // the target path and .pas the password. A rename has to move all of them.
            for (const char* file : {"secret", "secret.ex", "secret.pas"})
                EXPECT_FALSE(Exists(QString::fromLatin1(file))) << file;
            EXPECT_TRUE(Hidden(QStringLiteral("vault.pas")));

            // The same password guards it under its new name.
            ClickButton(p, "Command5");
            EXPECT_EQ(Locked, PathShown(p));
            UnlockAs(QStringLiteral("vault"), QStringLiteral("sesame"));
            ClickButton(p, "Command5");
            EXPECT_EQ(QStringLiteral("Lock Password"), passwordButton->text());

            // Kept to show that the save writes the password file anew: its bytes must differ
            // afterwards although the same password is still accepted. Equal bytes are therefore
            // no test for an unchanged password.
            const QByteArray oldPassword = Bytes(QStringLiteral("vault.pas"));
            On("Form4", "Form9", [&](QDialog& w) {
                // Everything but the path is fixed here: the name, the password option and the
                // password itself, which is shown in lower case.
                auto* name = Control<QLineEdit>(w, "Text1");
                auto* check = Control<QCheckBox>(w, "Check1");
                auto* password = Control<QLineEdit>(w, "Text2");
                EXPECT_EQ(QStringLiteral("vault"), name->text());
                EXPECT_FALSE(name->isEnabled());
                EXPECT_TRUE(check->isChecked());
                EXPECT_FALSE(check->isEnabled());
                EXPECT_TRUE(password->isVisible());
                EXPECT_FALSE(password->isEnabled());
                EXPECT_EQ(QStringLiteral("sesame"), password->text());
                TypeInto(Control<QLineEdit>(w, "Text7"), QStringLiteral("c:\\notes\\report.doc"));
                ClickButton(w, "Command2");
            });
            // The picker that the association question offers stands over the File Shortcut window.
            On("Form16", "Form4", [](QDialog& picker) { ClickButton(picker, "Command2"); });
            ExpectSure();
            ExpectOverwrite();
            // The default answer Ok leads on to the picker, whose script is set above, and the
            // save must still finish after the picker closes.
            Expect("Form4",
                   QStringLiteral("There is no program associated with .doc files, do you want to associate .doc files "
                                  "with a program?"),
                   QStringLiteral("File Association"), Buttons::OkCancel, Icon::None);
            ExpectSaved();
            Choose(p, "chn1");
            EXPECT_EQ(1, modals_.timesOpened(QStringLiteral("Form16")));
            // The properties window stays open after this change and shows the new path, whereas
            // for folder and web shortcuts the change closes it.
            EXPECT_EQ(QStringLiteral("c:\\notes\\report.doc"), PathShown(p));
            EXPECT_EQ(QByteArray("c:\\notes\\report.doc\r\n"), Bytes(QStringLiteral("vault.ex")));
            EXPECT_NE(oldPassword, Bytes(QStringLiteral("vault.pas")));
            EXPECT_TRUE(PasswordAccepted(QStringLiteral("vault"), QStringLiteral("sesame")));

            On("Form6", "Form9", [](QDialog& prompt) {
                EXPECT_EQ(QStringLiteral("Enter password to delete..."), prompt.windowTitle());
                EXPECT_EQ(QStringLiteral("Enter password for vault"), Control<QLabel>(prompt, "Label1")->text());
                TypePassword(prompt, QStringLiteral("sesame"));
            });
            Expect("Form6", QStringLiteral("Are you sure you want to delete: (vault)?"), QStringLiteral("Delete Command"),
                   Buttons::OkCancel, Icon::None);
            Choose(p, "del1");
            EXPECT_FALSE(p.isVisible()) << "the delete prompt closes the properties window";
        });
        // All the steps above run inside this call, because the properties window is modal; what
        // follows sees the state after the deletion.
        DoubleClick(files, QStringLiteral("secret"));
        // One opening served the unlock, rename, change and delete steps, so none of them closed
        // and reopened the window.
        EXPECT_EQ(1, modals_.timesOpened(QStringLiteral("Form9")));
        EXPECT_TRUE(Entries(files).isEmpty());
        for (const char* file : {"vault", "vault.ex", "vault.pas"})
            EXPECT_FALSE(Exists(QString::fromLatin1(file))) << file;
        Close(d);
    });
}

// The password settings of the properties window: a password given to an unprotected shortcut
// locks the window; the settings prompt for the current password then lets it be removed.
TEST_F(FileShortcutIntegrationTest, PasswordSettingsThroughThePropertiesWindow) {
    PutFileShortcut(QStringLiteral("notes"), QStringLiteral("c:\\notes"), QStringLiteral("c:\\notes\\plan.txt"));
    OpenOptions([&](QDialog& d) {
        On("Form9", "Form8", [&](QDialog& p) {
            auto* passwordButton = Control<QPushButton>(p, "Command5");
            EXPECT_FALSE(passwordButton->isVisible());
            On("Form14", "Form9", [](QDialog& w) {
                auto* mode = Control<QPushButton>(w, "ModeButton");
                EXPECT_EQ(QStringLiteral("No Password"), mode->text());
                // The button switches the mode away from No Password before a password is typed.
                // The second visit presses it again to go back, and saving then removes the
                // password.
                ClickButton(w, "ModeButton");
                TypeInto(Control<QLineEdit>(w, "Text1"), QStringLiteral("Open"));
                ClickButton(w, "SaveButton");
            });
            Choose(p, "pass2");
            EXPECT_EQ(Locked, PathShown(p));
            EXPECT_TRUE(passwordButton->isVisible());
            EXPECT_EQ(QStringLiteral("Unlock Password"), passwordButton->text());
            EXPECT_TRUE(Hidden(QStringLiteral("notes.pas")));
            EXPECT_TRUE(PasswordAccepted(QStringLiteral("notes"), QStringLiteral("open")));

            // The same menu item now leads to a prompt first, because the shortcut has a password.
            // The settings window opens from that prompt, so its script is set again with Form2 as
            // the owner.
            On("Form2", "Form9", [&](QDialog& prompt) {
                EXPECT_EQ(QStringLiteral("Enter password for notes"), Control<QLabel>(prompt, "Label1")->text());
                On("Form14", "Form2", [](QDialog& w) {
                    EXPECT_EQ(QStringLiteral("open"), Control<QLineEdit>(w, "Text1")->text());
                    ClickButton(w, "ModeButton");
                    ClickButton(w, "SaveButton");
                });
                TypePassword(prompt, QStringLiteral("open"));
            });
            Choose(p, "pass2");
            // Removing the password unlocks the window at once: the path shows without the unlock
            // button, which is hidden again.
            EXPECT_EQ(QStringLiteral("c:\\notes\\plan.txt"), PathShown(p));
            EXPECT_FALSE(passwordButton->isVisible());
            EXPECT_FALSE(Exists(QStringLiteral("notes.pas")));
            ClickButton(p, "Command1");
        });
        DoubleClick(List(d, "File1"), QStringLiteral("notes"));
        Close(d);
    });
}

// The two Options window openers of the File Shortcut window with a preset: a document added
// with its path fixed, and a shortcut whose target is lost repaired under its preset name.
TEST_F(FileShortcutIntegrationTest, FileShortcutWindowFromTheOptionsLists) {
    // The document must be on disk before the Options window loads, because the documents list is
    // filled at that point.
    prefix_.put(QStringLiteral("c:\\my documents\\Report.TXT"), "x");
    // No file is put at this target, which is what makes the shortcut count as lost.
    PutFileShortcut(QStringLiteral("lost"), QStringLiteral("c:\\gone"), QStringLiteral("c:\\gone\\old.txt"));
    OpenOptions([&](QDialog& d) {
        QListWidget* documents = List(d, "List4");
        Click(documents, QStringLiteral("Report.TXT"));
        On("Form4", "Form8", [&](QDialog& w) {
            auto* path = Control<QLineEdit>(w, "Text7");
            EXPECT_EQ(QStringLiteral("c:\\my documents\\Report.TXT"), path->text());
            // The path comes from the chosen document and is fixed together with the button
            // Command4, so only a name is left to type.
            EXPECT_FALSE(path->isEnabled());
            EXPECT_FALSE(Control<QPushButton>(w, "Command4")->isEnabled());
            TypeInto(Control<QLineEdit>(w, "Text1"), QStringLiteral("Report"));
            ClickButton(w, "Command2");
        });
        ExpectSure();
        ExpectSaved();
        RightClickAndChoose(documents, QStringLiteral("Report.TXT"), "docs2");
        // The new name is stored in lower case and takes its place in alphabetical order, while
        // the path checked next keeps the capitals of Report.TXT.
        EXPECT_EQ((QStringList{"lost", "report", "secret"}), Entries(List(d, "File1")));
        EXPECT_EQ(QByteArray("c:\\my documents\\Report.TXT\r\n"), Bytes(QStringLiteral("report.ex")));

        Expect("Form8",
               QStringLiteral("There is an error in this file shortcut: The path or filename doesn't exist. Do you want "
                              "to change the path of lost?"),
               QStringLiteral("Error Solving"), Buttons::YesNo, Icon::None, Answer::Yes);
        Expect("Form8", QStringLiteral("The original path was: c:\\gone\\old.txt"), QStringLiteral("Error Solving"),
               Buttons::Ok, Icon::None);
        On("Form4", "Form8", [&](QDialog& w) {
            auto* name = Control<QLineEdit>(w, "Text1");
            EXPECT_EQ(QStringLiteral("lost"), name->text());
            // Here the name is preset but still open to change, unlike the change mode reached
            // from the properties window. Keeping it makes the save ask about overwriting, as lost
            // already exists.
            EXPECT_TRUE(name->isEnabled());
            TypeInto(Control<QLineEdit>(w, "Text7"), QStringLiteral("c:\\notes\\plan.txt"));
            ClickButton(w, "Command2");
        });
        ExpectSure();
        ExpectOverwrite();
        ExpectSaved();
        DoubleClick(List(d, "File1"), QStringLiteral("lost"));
        // Both files are rewritten from the one typed path: the folder part goes to lost, the full
        // path to lost.ex.
        EXPECT_EQ(QByteArray("c:\\notes\r\n"), Bytes(QStringLiteral("lost")));
        EXPECT_EQ(QByteArray("c:\\notes\\plan.txt\r\n"), Bytes(QStringLiteral("lost.ex")));
        EXPECT_EQ((QStringList{"lost", "report", "secret"}), Entries(List(d, "File1")));
        Close(d);
    });
}

// ---- windows opened from the command box and the menus ------------------------------------------

// A save from the command box creates the Options window hidden (running Load once) and
// reloads or refreshes its lists; the Options button then shows that very window.
TEST_F(OptionsIntegrationTest, CommandBoxSavesReachTheOptionsWindow) {
    // This document exists before the first save creates the Options window, and late.txt is added
    // only afterwards. Finding early.txt alone at the end shows that showing the window did not
    // load the list again.
    prefix_.put(QStringLiteral("c:\\my documents\\early.txt"), "x");
    On("Form22", "Form1", [](QDialog& w) {
        TypeInto(Control<QLineEdit>(w, "NameBox"), QStringLiteral("Projects"));
        TypeInto(Control<QLineEdit>(w, "PathBox"), QStringLiteral("c:\\projects"));
        ClickButton(w, "SaveButton");
    });
    Expect("Form22", QStringLiteral("Are you sure?"), QStringLiteral("Folder Shortcut"), Buttons::OkCancel, Icon::None);
    TypeAndEnter(QStringLiteral("new dir"));
    EXPECT_EQ(QByteArray("\"projects c:\\projects\"\r\n"), Bytes(QStringLiteral("dirname.vlm")));
    // The pointer is kept to prove later that the Options button shows this same window and not a
    // new one.
    auto* hidden = qobject_cast<QDialog*>(app_->options().widget());
    ASSERT_NE(nullptr, hidden);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(QStringList{QStringLiteral("projects")}, Entries(List(*hidden, "List2")));

    On("Form4", "Form1", [](QDialog& w) {
        TypeInto(Control<QLineEdit>(w, "Text1"), QStringLiteral("calc"));
        TypeInto(Control<QLineEdit>(w, "Text7"), QStringLiteral("c:\\tools\\calc.exe"));
        ClickButton(w, "Command2");
    });
    ExpectSure();
    ExpectSaved();
    TypeAndEnter(QStringLiteral("new file"));
    // The second save has to reach the window that already exists, still hidden.
    EXPECT_EQ(QStringList{QStringLiteral("calc")}, Entries(List(*hidden, "File1")));

    prefix_.put(QStringLiteral("c:\\my documents\\late.txt"), "x");
    OpenOptions([&](QDialog& d) {
        EXPECT_EQ(hidden, &d);
        EXPECT_EQ(QStringList{QStringLiteral("projects")}, Entries(List(d, "List2")));
        EXPECT_EQ(QStringList{QStringLiteral("early.txt")}, Entries(List(d, "List4"))) << "Load ran once, hidden";
        Close(d);
    });
}

// What the menu bar opens stands over the Options window, as the windows those open stand
// over them.
TEST_F(OptionsIntegrationTest, MenuWindowsStandOverTheOptionsWindow) {
    const struct {
        Qt::Key key;
        const char* form;
    } cases[] = {{Qt::Key_F4, "Form4"}, {Qt::Key_F5, "Form22"}, {Qt::Key_F6, "Form23"}, {Qt::Key_F9, "Form5"}};
    OpenOptions([&](QDialog& d) {
        for (const auto& c : cases) {
            // Each window is rejected at once, so nothing is saved and no message has to be
            // expected.
            On(c.form, "Form8", [](QDialog& w) { w.reject(); });
            PressKeyIn(d, c.key);
            // Counts add up over the whole test, so exactly one opening holds only here, before
            // Form22 and Form5 are opened again below.
            EXPECT_EQ(1, modals_.timesOpened(QString::fromLatin1(c.form))) << c.form;
        }
        // Replaces the script that only rejected the window, to check one level deeper: the folder
        // browser must stand over Form22 and not over the Options window.
        On("Form22", "Form8", [this](QDialog& w) {
            On("Form24", "Form22", [](QDialog& browser) { browser.reject(); });
            ClickButton(w, "BrowseButton");
            w.reject();
        });
        PressKeyIn(d, Qt::Key_F5);
        On("Form5", "Form8", [this](QDialog& w) {
            On("Form16", "Form5", [](QDialog& picker) { picker.reject(); });
            ClickButton(w, "Command1");
            w.reject();
        });
        PressKeyIn(d, Qt::Key_F9);
        Close(d);
    });
}

}  // namespace
