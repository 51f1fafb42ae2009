#pragma once
// How the launcher of one prefix names itself to a desktop that keeps its key.

#include "platform/desktop/hotkey_owner.h"

#include <QString>

namespace launcher {

// The prefix's own id and name, and the command that summons its launcher: this program with
// "--show", with the prefix named, as a desktop starts it from any environment.
platform::desktop::HotkeyOwner HotkeyOwnerFor(const QString& prefix, const QString& program);

}  // namespace launcher
