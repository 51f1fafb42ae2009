#pragma once
// Activation on a Wayland compositor through its xdg_activation_v1 global, on the connection
// and surfaces of Qt's own platform plugin (through our binding, wayland_binding.h).

#include "platform/desktop/activation_request.h"
#include "platform/desktop/activation_tokens.h"

#include <functional>

class QWindow;
struct wl_display;

namespace platform::desktop {

// Whether the program's windows are Wayland surfaces.
bool OnWayland();

// Qt's Wayland connection (null off Wayland).
wl_display* QtWaylandDisplay();

// Whether the Wayland display that WAYLAND_DISPLAY names can be reached, asked before Qt
// connects to it (Qt ends the program with an abort when it cannot); looked at once.
bool WaylandDisplayOpens();

// Asks for the window's activation with the caller's token (its XDG_ACTIVATION_TOKEN, else a
// lone DESKTOP_STARTUP_ID, which is where some toolkits put the compositor's token); without
// one, with a token of our own surface: the compositor decides. A caller's token that brings
// no focus soon is followed by one more ask with our own surface's token (an X11 program
// hands on its X11 startup ID, which a Wayland compositor does not know). The request reports
// the focus on our keyboard's enter on the window, after the request. Null without a binding.
ActivationRequest* ActivateOnWayland(QWindow* window, const ActivationTokens& tokens, QObject* parent);

// Asks for a token for a program started now, with the serial of the user's latest input on
// our surfaces: `then` gets it when the compositor answers, or none at the fallback, when it
// has no activation, or when there was no input. Never called inside Qt's dispatch.
void RequestWaylandStartTokens(QWindow* window, std::function<void(const ActivationTokens&)> then);

}  // namespace platform::desktop
