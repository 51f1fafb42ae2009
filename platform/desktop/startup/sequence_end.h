#pragma once
// Ending the desktop's startup sequence of a start that shows no window of its own (X11
// startup notification), from a program with no windows and no Qt: the desktop stops showing
// the start as busy at once instead of at its own timeout.

#include <chrono>
#include <string>

namespace platform::desktop {

// Sends "remove: ID=<id>" to the X display DISPLAY names. Nothing without an ID or a display;
// an X server that does not take the message within the patience is left behind.
void EndStartupSequence(const std::string& startupId,
                        std::chrono::milliseconds patience = std::chrono::milliseconds(1000));

}  // namespace platform::desktop
