#pragma once
// The X display connection the program's windows use.

struct xcb_connection_t;

namespace platform::desktop {

// Null when the program does not run on X11 (Wayland, the offscreen platform of tests).
xcb_connection_t* DisplayConnection();

}  // namespace platform::desktop

namespace platform::desktop {

// Whether the X display that DISPLAY names can be opened, asked before Qt opens it (Qt ends
// the program with an abort when it cannot).
bool X11DisplayOpens();

}  // namespace platform::desktop
