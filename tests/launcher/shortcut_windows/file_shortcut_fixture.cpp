/*
 * Builds a launcher on a prepared file system and drives its file shortcut window, Form4, for the
 * tests that use this fixture. A test lays out shortcuts, queues the message boxes it expects, and
 * opens the window with a script that acts on the live dialog. The free functions at the end find
 * the window's controls by object name and send them clicks and keys.
 */
#include "tests/launcher/shortcut_windows/file_shortcut_fixture.h"

#include "launcher/passwords/password_store.h"
#include "platform/dosfs/dosfs.h"

#include <QApplication>
#include <QTest>

namespace file_shortcut_test {

using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

FileShortcutFixture::FileShortcutFixture() {
    launcher::RoleStandIns standIns;
    standIns.lists = &lists_;
    standIns.help = &help_;
    app_ = std::make_unique<launcher::LauncherApplication>(
        launcher::PlatformServices{prefix_.fs(), shell_, observed_, modals_}, standIns);
    app_->setEndProgram([this] { ended_ = true; });
    // Can only be set once the application exists, as it points into the application's own state.
    help_.state = &app_->state();
    PrepareInstallDir(InstallDir);
    // Written before StartLauncher, so the list is already on disk when the launcher starts.
    prefix_.put(InstallFile(QStringLiteral("vname.vlm")), "\".txt .DOC .odt .html\"\r\n");
    StartLauncher(InstallDir);
    // Looks up script_ at each opening, so the script must be stored before the window is shown.
    modals_.on(QStringLiteral("Form4"), [this](QDialog& window) { script_(window); });
}

void FileShortcutFixture::OpenFromCommandBox(testing_support::ScriptedModals::Script script) {
    const int before = modals_.timesOpened(QStringLiteral("Form4"));
    script_ = std::move(script);
    TypeAndEnter(QStringLiteral("new file"));
    // The expectations in a script count only if the window opened. This catches a command that
    // opened nothing.
    EXPECT_EQ(before + 1, modals_.timesOpened(QStringLiteral("Form4")));
}

void FileShortcutFixture::OpenWithPresets(const launcher::FileShortcutPresets& presets,
                                          testing_support::ScriptedModals::Script script) {
    script_ = std::move(script);
    app().showFileShortcutWindow(presets);
}

// A shortcut is two hidden files: the one with its name holds the folder, and the one with ".ex"
// added holds the path. The line ends are added here, so callers pass bare values. An empty
// password stores none.
void FileShortcutFixture::PutShortcut(const QString& name, const QByteArray& folder, const QByteArray& path,
                                      const QString& password) {
    prefix_.put(InstallFile(name), folder + "\r\n", platform::dosfs::Hidden);
    prefix_.put(InstallFile(name + QStringLiteral(".ex")), path + "\r\n", platform::dosfs::Hidden);
    if (!password.isEmpty()) {
        EXPECT_TRUE(launcher::StorePassword(prefix_.fs(), InstallDir, name, password));
    }
}

bool FileShortcutFixture::Hidden(const QString& name) const {
    // Tests the one attribute bit, so a file that is also read-only still counts as hidden.
    return (prefix_.attributes(InstallFile(name)) & platform::dosfs::Hidden) != 0;
}

bool FileShortcutFixture::PasswordAccepted(const QString& name, const QString& typed) {
    // CheckPassword takes the typed text before the shortcut name; both are strings, so the
    // compiler would not notice a swap.
    return launcher::CheckPassword(prefix_.fs(), InstallDir, typed, name);
}

void FileShortcutFixture::ExpectSure(Answer answer) {
    boxes_.expect(QStringLiteral("Are you sure?"), QStringLiteral("File Shortcut"), Buttons::YesNo, Icon::None, answer);
}

void FileShortcutFixture::ExpectOverwrite(Answer answer) {
    boxes_.expect(QStringLiteral("This shortcut name already exists, do you want to overwrite it?"),
                  QStringLiteral("Shortcut names"), Buttons::YesNo, Icon::None, answer);
}

void FileShortcutFixture::ExpectSaved() {
    boxes_.expect(QStringLiteral("File shortcut has been saved"), QStringLiteral("Shortcut Saved"), Buttons::Ok,
                  Icon::None);
}

// The extension goes into the text twice and is passed with its dot, as in ".xyz files". The box
// offers OK and Cancel, unlike the Yes and No of the other questions.
void FileShortcutFixture::ExpectAssociationQuestion(const QString& extension, Answer answer) {
    boxes_.expect(QStringLiteral("There is no program associated with ") + extension +
                      QStringLiteral(" files, do you want to associate ") + extension +
                      QStringLiteral(" files with a program?"),
                  QStringLiteral("File Association"), Buttons::OkCancel, Icon::None, answer);
}

void FileShortcutFixture::ExpectAssociationRefusal() {
    boxes_.expect(QStringLiteral("Velmo Strell cannot save unless the file selected has been associated with a program"),
                  QStringLiteral("This file needs an association"), Buttons::Ok, Icon::Critical);
}

namespace {

template <typename Control>
Control* Find(QDialog& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, control) << name;
    return control;
}

}  // namespace

QLineEdit* NameBox(QDialog& window) { return Find<QLineEdit>(window, "Text1"); }
QLineEdit* PathBox(QDialog& window) { return Find<QLineEdit>(window, "Text7"); }
QLineEdit* PasswordBox(QDialog& window) { return Find<QLineEdit>(window, "Text2"); }
QLabel* PasswordLabel(QDialog& window) { return Find<QLabel>(window, "Label3"); }
QCheckBox* PasswordCheck(QDialog& window) { return Find<QCheckBox>(window, "Check1"); }
QPushButton* Button(QDialog& window, const char* name) { return Find<QPushButton>(window, name); }

// Runs events still queued by the click, so the caller sees their effect on the window.
void Click(QDialog& window, const char* button) {
    QTest::mouseClick(Button(window, button), Qt::LeftButton);
    QApplication::processEvents();
}

// Does not clear the box first; the keys are added to what it already holds.
void TypeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    QTest::keyClicks(box, text);
}

// The click toggles the check box, so it has to be unticked beforehand. A second call on the same
// window would untick it again.
void TypePassword(QDialog& window, const QString& password) {
    QTest::mouseClick(PasswordCheck(window), Qt::LeftButton);
    TypeInto(PasswordBox(window), password);
}

}  // namespace file_shortcut_test
