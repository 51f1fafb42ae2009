#pragma once
// The settings prompt (Form2): the right password opens the Password Protection window with
// that password in its box; the prompt closes when that window has closed.

#include "launcher/passwords/password_prompt.h"
#include "launcher/passwords/password_window_openers.h"

namespace launcher {

class PasswordSettingsPrompt : public PasswordPrompt {
    Q_OBJECT
public:
    PasswordSettingsPrompt(Services& services, PasswordWindowOpeners& passwords, const QString& shortcutName,
                           QWidget* parent = nullptr);

protected:
    void OnCorrectPassword(const QString& password) override;

private:
    PasswordWindowOpeners& passwords_;
};

}  // namespace launcher
