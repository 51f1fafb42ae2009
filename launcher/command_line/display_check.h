#pragma once
// Whether there is a display to show the windows on, told before Qt is started (Qt ends a
// program that finds none with an abort).

#include "launcher/command_line/launch_options.h"

#include <optional>
#include <string>

namespace launcher {

struct DisplayEnvironment {
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string qtPlatform;      // QT_QPA_PLATFORM
    static DisplayEnvironment current();
};

// One line naming what is missing, or nothing when a display is named (or the Qt platform
// chosen needs none, as the offscreen one of tests).
std::optional<std::string> MissingDisplay(Program program, const DisplayEnvironment& environment);

// Whether Qt will open the X display named by DISPLAY (no Wayland display, no other platform).
bool UsesX11(const DisplayEnvironment& environment);
// The line for an X display that DISPLAY names but that cannot be opened.
std::string UnreachableDisplay(Program program, const DisplayEnvironment& environment);

}  // namespace launcher
