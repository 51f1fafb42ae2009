#pragma once
// Which keys a keyboard has, as xkbcommon makes its keymap from the layout names.

#include "platform/desktop/sway_config.h"

namespace platform::desktop {

// Whether some key of the keyboard these names describe (the system's defaults where empty)
// gives the key symbol, at any level of any of its layouts. True when no keymap can be made:
// then nothing tells that the key is missing.
bool KeymapGivesKeysym(const SwayKeyboardNames& names, unsigned keysym);

}  // namespace platform::desktop
