#pragma once
// Activation through an X server (X11, or XWayland under a Wayland compositor).

#include "platform/desktop/activation_request.h"
#include "platform/desktop/activation_tokens.h"

#include <string>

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

// A new startup ID for a program about to be started, carrying the time of the user's latest
// key or click on our windows; none when there was no such input. Nothing is told the desktop
// yet: a start that fails leaves no sequence behind.
ActivationTokens X11StartTokens(xcb_connection_t* connection, QWindow* window);

// Tells the desktop of a start that succeeded with the ID ("new:", so that it shows the start
// as busy), and ends the sequence ("remove:") once the program has had its time to show a
// window: a program that never shows one leaves no busy start behind.
void AnnounceX11Start(xcb_connection_t* connection, const std::string& startupId);

// Ends the sequence of a start at once: the program ended in failure.
void EndX11Start(xcb_connection_t* connection, const std::string& startupId);

// How long a started program has to show its window before its sequence is ended for it.
inline constexpr int X11StartTimeoutMs = 15000;

}  // namespace platform::desktop
