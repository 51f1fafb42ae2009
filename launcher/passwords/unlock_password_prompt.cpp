#include "launcher/passwords/unlock_password_prompt.h"

#include "launcher/app/services.h"

namespace launcher {

UnlockPasswordPrompt::UnlockPasswordPrompt(Services& services, PropertiesLink& properties,
                                           const QString& shortcutName, QWidget* parent)
    : PasswordPrompt(services, QStringLiteral("Form3"), QStringLiteral("Password Protection"),
                     QStringLiteral("Password Protection"), shortcutName, parent),
      properties_(properties) {}

void UnlockPasswordPrompt::OnCorrectPassword(const QString& password) {
    // The path-change window takes the password from here while the window stays unlocked.
    properties_.setPropertiesLockState(LockState::Unlocked, password);
    Finish();
}

}  // namespace launcher
