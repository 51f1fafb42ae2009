#include "launcher/passwords/password_settings_prompt.h"

#include "launcher/app/application.h"

namespace launcher {

PasswordSettingsPrompt::PasswordSettingsPrompt(Application& app, const QString& shortcutName,
                                               QWidget* parent)
    : PasswordPrompt(app, QStringLiteral("Form2"), QStringLiteral("Password Protection"),
                     QStringLiteral("Password Protection"), shortcutName, parent) {}

void PasswordSettingsPrompt::OnCorrectPassword(const QString& password) {
    app().showPasswordProtectionWindow(ProtectionMode::PasswordProtected, password);
    Finish();
}

}  // namespace launcher
