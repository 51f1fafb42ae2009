/*
 * Declares a window that keeps only the program and the path box between clicks; each installation
 * builds its own target and notes and passes them along the private steps.
 */
#pragma once
// The Installation window: the install path, the licence, and the installation itself.

#include <QDialog>

class QLineEdit;

namespace setup {

class NotWritten;
class SetupProgram;
struct InstallTarget;

class InstallationWindow : public QDialog {
    Q_OBJECT
public:
    InstallationWindow(SetupProgram& program, QWidget* parent = nullptr);

    // Static, so the path can be had without a window.
    static QString defaultInstallPath() { return QStringLiteral("c:\\velmos"); }

private:
    void BuildControls();
    void Install();
    bool InstallPathAccepted(const QString& installPath);
    // True also when making the folder failed, which is then in notWritten.
    bool PrepareInstallFolder(const InstallTarget& target, NotWritten& notWritten);
    void Finish(const InstallTarget& target, const NotWritten& notWritten);
    void Browse();
    void ReadLicence();
    void Help();

    SetupProgram& program_;
    QLineEdit* pathBox_ = nullptr;
};

}  // namespace setup
