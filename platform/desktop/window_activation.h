#pragma once
// Giving a window the keyboard focus because the user asked for it from outside the program
// (another process, a global key). Window managers refuse the focus to a program that asks
// with the time of its own last input; this asks as a task bar does when the user clicks it.

#include "platform/desktop/activation_tokens.h"

class QWidget;

namespace platform::desktop {

// Activates the window: on X11 through the window manager's _NET_ACTIVE_WINDOW request from
// a pager, or by setting the input focus where no window manager runs; elsewhere as Qt does.
void ActivateOnRequest(QWidget* window, const ActivationTokens& tokens = {});

// Whether the window has the keyboard focus of the desktop now: on X11 as the server says
// (Qt goes on calling a window active for a moment after it lost the focus), elsewhere as
// Qt says.
bool HasDesktopFocus(QWidget* window);

}  // namespace platform::desktop
