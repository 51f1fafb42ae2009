#pragma once
// A key combination taken for the whole desktop: pressing it in any program calls back here.
// Each desktop has its own way to lend a program a key (an X11 grab, sway's IPC, the
// GlobalShortcuts portal, GNOME's custom shortcuts); the program sees one interface.

#include "platform/desktop/activation_tokens.h"
#include "platform/desktop/key_combination.h"

#include <functional>

namespace platform::desktop {

enum class GrabOutcome {
    Grabbed,
    HeldElsewhere,  // another program, or the desktop itself, already holds the combination
    NoSuchKey,      // no key of the keyboard gives the key symbol
    NotOffered,     // this desktop lends programs no key: the user binds the summon by hand
    Unavailable,    // no desktop to ask (no display: the tests' offscreen platform)
};

class GlobalHotkey {
public:
    using PressHandler = std::function<void(const ActivationTokens&)>;
    using OutcomeHandler = std::function<void(GrabOutcome)>;

    virtual ~GlobalHotkey() = default;
    // Takes the combination; onPress runs on the event loop at each press, with the
    // desktop's activation tokens for it when it gives some. `told` gets how the grab went,
    // once, at once or when the desktop answers (never after a later grab or release). One
    // combination at a time: a new grab gives up the previous one.
    virtual void grab(const KeyCombination& combination, PressHandler onPress, OutcomeHandler told) = 0;
    // Gives the combination up: nothing of ours stays registered with the desktop.
    virtual void release() = 0;
};

}  // namespace platform::desktop
