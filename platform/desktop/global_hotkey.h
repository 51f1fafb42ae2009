#pragma once
// A key combination taken for the whole desktop: pressing it in any program calls back here.

#include "platform/desktop/key_combination.h"

#include <functional>

namespace platform::desktop {

enum class GrabOutcome {
    Grabbed,
    HeldElsewhere,  // another program already holds the combination
    NoSuchKey,      // no key of the keyboard gives the key symbol
    Unavailable,    // the desktop offers no global keys to programs (no X11)
};

class GlobalHotkey {
public:
    virtual ~GlobalHotkey() = default;
    // Takes the combination; onPress runs on the event loop at each press. One combination at
    // a time: a new grab gives up the previous one.
    virtual GrabOutcome grab(const KeyCombination& combination, std::function<void()> onPress) = 0;
};

}  // namespace platform::desktop
