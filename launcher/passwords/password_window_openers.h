#pragma once
// The password prompts for the shortcut the properties link names: delete (Form6), unlock
// (Form3), settings (Form2); and the Password Protection window (Form14) in a mode, its box
// preset. Each call returns when the window has closed.

#include "launcher/passwords/lock_state.h"

#include <QString>

namespace launcher {

class PasswordWindowOpeners {
public:
    virtual ~PasswordWindowOpeners() = default;

    virtual void showDeletePasswordPrompt() = 0;
    virtual void showUnlockPasswordPrompt() = 0;
    virtual void showPasswordSettingsPrompt() = 0;
    virtual void showPasswordProtectionWindow(ProtectionMode mode, const QString& password) = 0;
};

}  // namespace launcher
