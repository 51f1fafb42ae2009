#pragma once
// The X display connection the program's windows use.

#include <cstdint>

struct xcb_connection_t;

namespace platform::desktop {

// Null when the program does not run on X11 (Wayland, the offscreen platform of tests).
xcb_connection_t* DisplayConnection();

}  // namespace platform::desktop

namespace platform::desktop {

// The atom of a name on the connection (none when the server does not answer).
std::uint32_t AtomNamed(xcb_connection_t* connection, const char* name);

// Whether a window manager that follows the desktop conventions (EWMH) runs on the screen.
bool WindowManagerRuns(xcb_connection_t* connection, std::uint32_t root);

// Whether the X display that DISPLAY names can be opened, asked before Qt opens it (Qt ends
// the program with an abort when it cannot).
bool X11DisplayOpens();

}  // namespace platform::desktop
