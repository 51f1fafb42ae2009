#include "launcher/passwords/unlock_password_prompt.h"

#include "launcher/app/application.h"

namespace launcher {

UnlockPasswordPrompt::UnlockPasswordPrompt(Application& app, const QString& shortcutName, QWidget* parent)
    : PasswordPrompt(app, QStringLiteral("Form3"), QStringLiteral("Password Protection"),
                     QStringLiteral("Password Protection"), shortcutName, parent) {}

void UnlockPasswordPrompt::OnCorrectPassword(const QString& password) {
    // The path-change window takes the password from here while the window stays unlocked.
    app().setPropertiesLockState(LockState::Unlocked, password);
    Finish();
}

}  // namespace launcher
