#include "platform/desktop/sway_hotkey.h"

namespace platform::desktop {

SwayHotkey::SwayHotkey(const HotkeyOwner& owner) : owner_(owner) {}

SwayHotkey::~SwayHotkey() { release(); }

void SwayHotkey::grab(const KeyCombination&, PressHandler, OutcomeHandler told) { told(GrabOutcome::NotOffered); }

void SwayHotkey::release() {}

}  // namespace platform::desktop
