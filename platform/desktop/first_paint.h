#pragma once
// Work that a window's first showing does not need waits until the window has been painted.

#include <functional>

class QWidget;

namespace platform::desktop {

// Runs `then` on the event loop once the shown window has been exposed (Qt paints it on its
// first expose), or after half a second where it is not: a window on another desktop, say.
// Nothing once the window is gone.
void AfterFirstPaint(QWidget* window, std::function<void()> then);

}  // namespace platform::desktop
