#pragma once
// A key combination as the GlobalShortcuts portal writes a trigger: "CTRL+ALT+space".

#include "platform/desktop/key_combination.h"

#include <QString>

namespace platform::desktop {

// The modifiers by the portal's names (CTRL, ALT, SHIFT, LOGO), then the key by its XKB name.
// Empty for a key symbol that has no name.
QString PortalTrigger(const KeyCombination& combination);

}  // namespace platform::desktop
