#pragma once
// Activation on a Wayland compositor through its xdg_activation_v1 global, on the connection
// and surfaces of Qt's own platform plugin.

#include "platform/desktop/activation_tokens.h"

#include <chrono>

class QWindow;

namespace platform::desktop {

// Whether the program's windows are Wayland surfaces.
bool OnWayland();

// Whether the Wayland display that WAYLAND_DISPLAY names can be reached, asked before Qt
// connects to it (Qt ends the program with an abort when it cannot); looked at once.
bool WaylandDisplayOpens();

// Activates the window with the caller's token (its XDG_ACTIVATION_TOKEN, else a lone
// DESKTOP_STARTUP_ID, which is where some toolkits put the compositor's token); without one,
// with a token of our own surface: the compositor decides.
void ActivateOnWayland(QWindow* window, const ActivationTokens& tokens);

// A token for a program started now, asked with the serial of the user's latest input on
// our surfaces, waited for `patience` at most; none when the compositor is slower, has no
// activation, or there was no input.
ActivationTokens WaylandStartTokens(QWindow* window, std::chrono::milliseconds patience);

}  // namespace platform::desktop
