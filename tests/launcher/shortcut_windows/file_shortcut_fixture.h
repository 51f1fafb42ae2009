#pragma once
// The launcher with the File Shortcut window (Form4) and its helpers: the Options window's
// list refresh and the help viewer are counted instead of opened, and a message box can be
// looked at while it is shown.

#include "tests/support/launcher_fixture.h"
#include "tests/support/role_fakes.h"

#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace file_shortcut_test {

// Passes every box to the script, after letting the test look at the window behind it once
// pending events have run, as they do while a real box is shown.
class ObservedMessageBoxes : public platform::ui::MessageBoxes {
public:
    explicit ObservedMessageBoxes(platform::ui::MessageBoxes& script) : script_(script) {}
    platform::ui::Answer show(const QString& text, const QString& title, platform::ui::Buttons buttons,
                              platform::ui::Icon icon, QWidget* parent = nullptr) override {
        if (whileShown) {
            QApplication::processEvents();
            whileShown(text);
        }
        return script_.show(text, title, buttons, icon, parent);
    }
    std::function<void(const QString& text)> whileShown;

private:
    platform::ui::MessageBoxes& script_;
};

class FileShortcutFixture : public testing_support::LauncherFixture {
protected:
    FileShortcutFixture();

    launcher::LauncherApplication& app() { return *app_; }

    // Opens Form4 with "new file" in the command box and runs the script in it.
    void OpenFromCommandBox(testing_support::ScriptedModals::Script script);
    // Opens Form4 as the other openers do, with their presets.
    void OpenWithPresets(const launcher::FileShortcutPresets& presets, testing_support::ScriptedModals::Script script);

    // A shortcut's files as a save leaves them.
    void PutShortcut(const QString& name, const QByteArray& folder, const QByteArray& path,
                     const QString& password = QString());
    QString InstallFile(const QString& name) const { return InstallDir + QLatin1Char('\\') + name; }
    QByteArray Bytes(const QString& name) const { return prefix_.bytes(InstallFile(name)); }
    bool Exists(const QString& name) { return prefix_.fs().exists(InstallFile(name)); }
    bool Hidden(const QString& name) const;
    bool PasswordAccepted(const QString& name, const QString& typed);

    // Message boxes.
    void ExpectSure(platform::ui::Answer answer = platform::ui::Answer::Yes);
    void ExpectOverwrite(platform::ui::Answer answer);
    void ExpectSaved();
    void ExpectAssociationQuestion(const QString& extension, platform::ui::Answer answer);
    void ExpectAssociationRefusal();

    ObservedMessageBoxes observed_{boxes_};
    // The Options window and the help viewer stood in for.
    testing_support::FakeOptionsLink lists_;
    testing_support::RecordingHelp help_;
    testing_support::ScriptedModals::Script script_;  // what the next Form4 runs
    const QString InstallDir = QStringLiteral("c:\\velmos");
};

// Controls of the open window, by their system names.
QLineEdit* NameBox(QDialog& window);
QLineEdit* PathBox(QDialog& window);
QLineEdit* PasswordBox(QDialog& window);
QLabel* PasswordLabel(QDialog& window);
QCheckBox* PasswordCheck(QDialog& window);
QPushButton* Button(QDialog& window, const char* name);
void Click(QDialog& window, const char* button);
void TypeInto(QLineEdit* box, const QString& text);
// Checks "Password Controlled" and types the password.
void TypePassword(QDialog& window, const QString& password);

}  // namespace file_shortcut_test
