#pragma once
// What the password prompts and the Password Protection window need of the file shortcut
// properties window that may stand behind them.

#include "launcher/passwords/lock_state.h"

#include <QString>

namespace launcher {

class PropertiesLink {
public:
    virtual ~PropertiesLink() = default;

    // The file shortcut they work on: the one whose properties window is open, else the one
    // selected in the Options window.
    virtual QString passwordShortcutName() = 0;
    // The open properties window takes this lock state, keeping the password only while
    // Unlocked; nothing happens when that window is not open.
    virtual void setPropertiesLockState(LockState lock, const QString& unlockedPassword) = 0;
    // Closes the properties window when it is open.
    virtual void closeFileShortcutProperties() = 0;
};

}  // namespace launcher
