#include "platform/desktop/portal_hotkey.h"

namespace platform::desktop {

PortalHotkey::PortalHotkey(const HotkeyOwner& owner) : owner_(owner) {}

PortalHotkey::~PortalHotkey() { release(); }

void PortalHotkey::grab(const KeyCombination&, PressHandler, OutcomeHandler told) { told(GrabOutcome::NotOffered); }

void PortalHotkey::release() {}

}  // namespace platform::desktop
