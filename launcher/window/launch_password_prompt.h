#pragma once
// The launch password prompt: asks for the password of the protected file shortcut being
// launched from the command box (PendingShortcut), and opens its target when it is right.

#include <QDialog>

class QLabel;
class QLineEdit;

namespace launcher {

class Application;

class LaunchPasswordPrompt : public QDialog {
    Q_OBJECT
public:
    explicit LaunchPasswordPrompt(Application& app, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}  // Enter is the only way out

private:
    void Enter();
    void OpenTarget();

    Application& app_;
    QLabel* label_ = nullptr;
    QLineEdit* passwordBox_ = nullptr;
    bool closing_ = false;
};

}  // namespace launcher
