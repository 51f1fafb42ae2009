#pragma once
// A key combination for a global hotkey, as a user writes it: "ctrl+alt+space". Plain C++,
// so that velmo-strell refuses a combination by the very rules the launcher reads it by.

#include <optional>
#include <string_view>

namespace platform::desktop {

// Modifier bits, with the values of the X protocol's modifier masks.
enum Modifier : unsigned {
    Shift = 0x01,
    Control = 0x04,
    Alt = 0x08,    // Mod1
    Super = 0x40,  // Mod4
};

struct KeyCombination {
    unsigned modifiers = 0;  // Modifier bits
    unsigned keysym = 0;     // the X key symbol of the key
    bool operator==(const KeyCombination&) const = default;
};

// Modifier names (ctrl or control, alt, shift, super, win or meta) and one key named as X
// names keys (space, a, F12, Return, KP_Add, ...), joined by "+", in any case, blanks around
// the parts allowed; the key comes last. Nothing when the UTF-8 text is no such combination.
std::optional<KeyCombination> ParseKeyCombinationText(std::string_view text);

}  // namespace platform::desktop
