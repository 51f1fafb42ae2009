#pragma once
// Key combinations in GNOME's notation, as its keybinding settings hold them:
// "<Control><Alt>space".

#include "platform/desktop/key_combination.h"

#include <QString>

#include <optional>

namespace platform::desktop {

// The notation GNOME's settings write for the combination.
QString GnomeAccelerator(const KeyCombination& combination);

// The combination a GNOME binding names, read as GNOME reads it: modifier names in any case
// and in their other spellings (<Ctrl>, <Primary>, <Mod4>, ...), a letter in either case.
// Nothing for an empty or "disabled" binding, and for one with a modifier our combinations
// never hold (<Hyper>, <Meta>, <Release>, ...): it cannot be ours.
std::optional<KeyCombination> ParseGnomeAccelerator(const QString& accelerator);

}  // namespace platform::desktop
