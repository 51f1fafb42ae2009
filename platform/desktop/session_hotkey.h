#pragma once
// The one way this session lends the program a global key, chosen from its environment: one
// mechanism per session, never two.

#include "platform/desktop/global_hotkey.h"
#include "platform/desktop/hotkey_owner.h"
#include "platform/desktop/platform_choice.h"

#include <memory>

namespace platform::desktop {

enum class HotkeyMechanism {
    X11Grab,        // an X11 session, whatever its desktop
    SwayIpc,        // sway on Wayland: a run-time binding through its IPC socket
    Portal,         // KDE Plasma on Wayland: the GlobalShortcuts portal
    GnomeSettings,  // GNOME on Wayland: its own custom keyboard shortcut
    None,           // another Wayland desktop: the user binds the summon by hand
};

// By the session, not by the plugin Qt runs on: an X11 window under a Wayland compositor sees
// only the keys typed into X11 windows.
HotkeyMechanism ChooseHotkeyMechanism(const SessionEnvironment& session);

std::unique_ptr<GlobalHotkey> MakeSessionHotkey(const SessionEnvironment& session, const HotkeyOwner& owner);

}  // namespace platform::desktop
