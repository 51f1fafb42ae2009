#pragma once
// The unlock prompt (Form3): the right password unlocks the open properties window.

#include "launcher/passwords/password_prompt.h"

namespace launcher {

class UnlockPasswordPrompt : public PasswordPrompt {
    Q_OBJECT
public:
    UnlockPasswordPrompt(Application& app, const QString& shortcutName, QWidget* parent = nullptr);

protected:
    void OnCorrectPassword(const QString& password) override;
};

}  // namespace launcher
