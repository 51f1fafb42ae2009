#pragma once
// A password prompt: a small modal window with a label naming the shortcut and one masked box.
// Enter is the only way out: a wrong password is reported and closes it; a right one runs the
// prompt's own step, which closes it.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

namespace launcher {

class Services;

class PasswordPrompt : public QDialog {
    Q_OBJECT
public:
    QLineEdit* passwordBox() const { return passwordBox_; }
    const QString& shortcutName() const { return shortcutName_; }

    void reject() override {}  // no close box, no Escape: Enter is the only way out

protected:
    PasswordPrompt(Services& services, const QString& systemName, const QString& caption,
                   const QString& incorrectTitle, const QString& shortcutName, QWidget* parent);

    // Runs with the password as checked (lower-cased, trimmed); must end with Finish().
    virtual void OnCorrectPassword(const QString& password) = 0;
    void Finish();

    Services& services() { return services_; }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Enter();

    Services& services_;
    QString incorrectTitle_;
    QString shortcutName_;
    QLabel* label_ = nullptr;
    QLineEdit* passwordBox_ = nullptr;
    bool finishing_ = false;
};

}  // namespace launcher
