#pragma once
// The launch password prompt (Form15): asks for the password of the protected file shortcut
// being launched from the command box (PendingShortcut), and opens its target when it is right.

#include "launcher/passwords/password_prompt.h"

namespace launcher {

class LaunchPasswordPrompt : public PasswordPrompt {
    Q_OBJECT
public:
    explicit LaunchPasswordPrompt(Application& app, QWidget* parent = nullptr);

protected:
    void OnCorrectPassword(const QString& password) override;
};

}  // namespace launcher
