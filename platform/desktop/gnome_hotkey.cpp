#include "platform/desktop/gnome_hotkey.h"

namespace platform::desktop {

GnomeHotkey::GnomeHotkey(const HotkeyOwner& owner) : owner_(owner) {}

GnomeHotkey::~GnomeHotkey() { release(); }

void GnomeHotkey::grab(const KeyCombination&, PressHandler, OutcomeHandler told) { told(GrabOutcome::NotOffered); }

void GnomeHotkey::release() {}

}  // namespace platform::desktop
