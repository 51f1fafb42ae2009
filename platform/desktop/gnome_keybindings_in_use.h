#pragma once
// The combinations GNOME already binds: its own keybindings (window manager, shell, mutter,
// settings daemon) and the custom shortcuts of the user and of other programs.

#include "platform/desktop/gnome_settings.h"
#include "platform/desktop/key_combination.h"

namespace platform::desktop {

// Whether a binding of GNOME's, or a custom shortcut other than the one at `ownPath`, names
// the combination, however GNOME's notation spells it. Schemas not installed hold nothing.
bool GnomeBindsCombination(const GnomeSettingsPlace& place, const KeyCombination& combination, const QString& ownPath);

// The paths of the custom shortcuts in GNOME's list, as the list has them.
QStringList CustomShortcutPaths(const GnomeSettingsPlace& place);

}  // namespace platform::desktop
