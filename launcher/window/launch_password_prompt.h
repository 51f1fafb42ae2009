#pragma once
// The launch password prompt (Form15): asks for the password of the protected file shortcut
// being launched (PendingShortcut), and opens its target when it is right.

#include "launcher/app/launch_target.h"
#include "launcher/passwords/password_prompt.h"

namespace launcher {

class LaunchPasswordPrompt : public PasswordPrompt {
    Q_OBJECT
public:
    LaunchPasswordPrompt(Services& services, const LaunchTarget& launch, QWidget* parent = nullptr);

protected:
    void OnCorrectPassword(const QString& password) override;

private:
    LaunchTarget launch_;
};

}  // namespace launcher
