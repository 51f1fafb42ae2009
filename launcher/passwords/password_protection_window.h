#pragma once
// The Password Protection window (Form14): sets a file shortcut's password (mode Password
// Protected) or removes it (mode No Password), and tells the properties window its new lock.

#include "launcher/passwords/lock_state.h"
#include "launcher/passwords/properties_link.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace launcher {

class HelpOpener;
class Services;

class PasswordProtectionWindow : public QDialog {
    Q_OBJECT
public:
    PasswordProtectionWindow(Services& services, HelpOpener& help, PropertiesLink& properties,
                             const QString& shortcutName, QWidget* parent = nullptr);

    ProtectionMode mode() const { return mode_; }
    void setMode(ProtectionMode mode);
    // Presets the box (the settings prompt puts the password just typed there).
    void setPassword(const QString& password);

    void reject() override {}  // no close box: Cancel closes

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SwitchMode();
    void SaveAndExit();
    void SavePassword(const QString& password);
    void RemovePassword();
    void Cancel();
    void Help();
    void Finish(int result);

    Services& services_;
    HelpOpener& help_;
    PropertiesLink& properties_;
    QString shortcutName_;
    ProtectionMode mode_ = ProtectionMode::PasswordProtected;
    QLabel* passwordLabel_ = nullptr;
    QLineEdit* passwordBox_ = nullptr;
    QPushButton* modeButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    bool finishing_ = false;
};

}  // namespace launcher
