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
    std::string qtPlugin;        // the plugin Qt will run on (platform/desktop/platform_choice.h)
    static DisplayEnvironment current(const std::string& qtPlugin = {});
};

// One line naming what is missing, or nothing when a display is named (or the Qt platform
// chosen needs none, as the offscreen one of tests).
std::optional<std::string> MissingDisplay(Program program, const DisplayEnvironment& environment);

// Whether Qt will open the X display named by DISPLAY: its plugin is xcb.
bool UsesX11(const DisplayEnvironment& environment);
// Whether Qt will connect to the Wayland display named by WAYLAND_DISPLAY.
bool UsesWayland(const DisplayEnvironment& environment);
// The line for an X display that DISPLAY names but that cannot be opened.
std::string UnreachableDisplay(Program program, const DisplayEnvironment& environment);
// The line for a Wayland display that WAYLAND_DISPLAY names but that cannot be reached.
std::string UnreachableWaylandDisplay(Program program, const DisplayEnvironment& environment);

}  // namespace launcher
