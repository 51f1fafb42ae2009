#pragma once
// The settings prompt (Form2): the right password opens the Password Protection window with
// that password in its box; the prompt closes when that window has closed.

#include "launcher/passwords/password_prompt.h"

namespace launcher {

class PasswordSettingsPrompt : public PasswordPrompt {
    Q_OBJECT
public:
    PasswordSettingsPrompt(Application& app, const QString& shortcutName, QWidget* parent = nullptr);

protected:
    void OnCorrectPassword(const QString& password) override;
};

}  // namespace launcher
