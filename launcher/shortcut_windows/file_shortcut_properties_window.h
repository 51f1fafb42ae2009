#pragma once
// The file shortcut properties window (Form9): the path of one file shortcut, its lock, and
// in its menus the delete, rename, change of path and password settings. It shows the
// shortcut the Options window has selected.

#include "launcher/passwords/lock_state.h"

#include <QDialog>

class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace launcher {

class ChangeWindowOpeners;
class HelpOpener;
class OptionsLink;
class PasswordWindowOpeners;
class Services;

class FileShortcutPropertiesWindow : public QDialog {
    Q_OBJECT
public:
    FileShortcutPropertiesWindow(Services& services, HelpOpener& help, OptionsLink& lists, ChangeWindowOpeners& changes,
                                 PasswordWindowOpeners& passwords, QWidget* parent = nullptr);

    const QString& shortcutName() const { return name_; }
    // Takes the lock state; the password is kept only while Unlocked.
    void setLockState(LockState lock, const QString& unlockedPassword = QString());

    // Closes the window as "Close" does.
    void reject() override;

private:
    QMenuBar* BuildMenu();
    void BuildControls(QWidget* client);
    void ShowPath(const QString& text);

    void PasswordButton();
    bool RefusedWhileLocked();
    void Delete();
    void Rename();
    void ChangeFilePath();
    void PasswordProtection();
    void Help();

    Services& services_;
    HelpOpener& help_;
    OptionsLink& lists_;
    ChangeWindowOpeners& changes_;
    PasswordWindowOpeners& passwords_;
    QString name_;
    QString targetPath_;
    LockState lock_ = LockState::NoPassword;
    QString unlockedPassword_;
    QPlainTextEdit* pathBox_ = nullptr;
    QPushButton* passwordButton_ = nullptr;
};

}  // namespace launcher
