#pragma once
// Work that waits until a window has been drawn once, so that it weighs on no start.

#include <functional>

class QWidget;

namespace launcher {

// Runs `then` on the event loop once the window has painted, or at once (on the event loop)
// when it is hidden or has painted already. Never after the window is gone.
void AfterFirstPaint(QWidget& window, std::function<void()> then);

}  // namespace launcher
