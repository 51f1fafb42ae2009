/*
 * Turns a correct password into a visit to the Password Protection window, with the prompt held
 * open behind it.
 */
#include "launcher/passwords/password_settings_prompt.h"

#include "launcher/app/services.h"

namespace launcher {

PasswordSettingsPrompt::PasswordSettingsPrompt(Services& services, PasswordWindowOpeners& passwords,
                                               const QString& shortcutName, QWidget* parent)
    : PasswordPrompt(services, QStringLiteral("Form2"), QStringLiteral("Password Protection"),
                     QStringLiteral("Password Protection"), shortcutName, parent),
      passwords_(passwords) {}

void PasswordSettingsPrompt::OnCorrectPassword(const QString& password) {
    // Returns only after that window has closed, so Finish comes last. The password may have been
    // changed or removed by then.
    passwords_.showPasswordProtectionWindow(ProtectionMode::PasswordProtected, password);
    Finish();
}

}  // namespace launcher
