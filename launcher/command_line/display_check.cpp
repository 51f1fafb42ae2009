/*
 * Copies the display variables into strings and judges from them whether windows can be shown.
 * MissingDisplay goes by QT_QPA_PLATFORM, while UsesX11 and UsesWayland go by the plugin name the
 * caller passed to current(). The message builders only format text and leave printing to the
 * caller.
 */
#include "launcher/command_line/display_check.h"

#include <cstdlib>

namespace launcher {

namespace {

std::string Variable(const char* name) {
    // An unset variable and one set to nothing both come back empty, so the checks treat them
    // alike.
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool NeedsDisplay(const std::string& qtPlatform) {
    // No choice counts as needing a display. Matching by prefix also takes longer names such as
    // wayland-egl.
    return qtPlatform.empty() || qtPlatform.starts_with("xcb") || qtPlatform.starts_with("wayland");
}

}  // namespace

DisplayEnvironment DisplayEnvironment::current(const std::string& qtPlugin) {
    return {Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("QT_QPA_PLATFORM"), qtPlugin};
}

std::optional<std::string> MissingDisplay(Program program, const DisplayEnvironment& environment) {
    if (!NeedsDisplay(environment.qtPlatform) || !environment.display.empty() || !environment.waylandDisplay.empty())
        return std::nullopt;
    return std::string(ProgramName(program)) +
           ": no graphical display to show the command bar on: neither DISPLAY nor WAYLAND_DISPLAY is set\n";
}

bool UsesX11(const DisplayEnvironment& environment) {
    // DISPLAY alone is not enough: with DISPLAY=:0 and the plugin wayland this is false, as it is
    // with an empty plugin.
    return !environment.display.empty() && environment.qtPlugin.starts_with("xcb");
}

bool UsesWayland(const DisplayEnvironment& environment) {
    return !environment.waylandDisplay.empty() && environment.qtPlugin.starts_with("wayland");
}

std::string UnreachableDisplay(Program program, const DisplayEnvironment& environment) {
    return std::string(ProgramName(program)) + ": cannot open the X display '" + environment.display +
           "' that DISPLAY names\n";
}

std::string UnreachableWaylandDisplay(Program program, const DisplayEnvironment& environment) {
    return std::string(ProgramName(program)) + ": cannot connect to the Wayland display '" +
           environment.waylandDisplay + "' that WAYLAND_DISPLAY names\n";
}

}  // namespace launcher
