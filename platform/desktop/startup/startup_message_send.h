#pragma once
// Sending a startup-notification message to the X server's root window, as the desktop
// expects it: in 20-byte client messages from one window (receivers join the pieces by window).

#include <xcb/xcb.h>

#include <string>

namespace platform::desktop {

void SendStartupMessage(xcb_connection_t* connection, xcb_window_t root, xcb_window_t sender,
                        const std::string& message);

}  // namespace platform::desktop
