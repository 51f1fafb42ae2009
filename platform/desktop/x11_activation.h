#pragma once
// Activation through an X server (X11, or XWayland under a Wayland compositor).

#include "platform/desktop/activation_request.h"
#include "platform/desktop/activation_tokens.h"

struct xcb_connection_t;
class QWindow;

namespace platform::desktop {

// Asks the window manager to activate the window as a task bar does for the user's click,
// with the time of the startup ID when the caller brought one (which is then ended), else
// the server's current time; sets the focus itself where no window manager runs.
void ActivateOnX11(xcb_connection_t* connection, QWindow* window, const ActivationTokens& tokens);

// The same, watched: the request reports the focus once the server says the window has it,
// asked once at once and once more on each focus-in event of the window.
ActivationRequest* ActivateOnX11Watched(xcb_connection_t* connection, QWindow* window, const ActivationTokens& tokens,
                                        QObject* parent);

// A new startup ID for a program started now, carrying the time of the user's latest key or
// click on our windows, announced to the desktop; none when there was no such input.
ActivationTokens X11StartTokens(xcb_connection_t* connection, QWindow* window);

}  // namespace platform::desktop
