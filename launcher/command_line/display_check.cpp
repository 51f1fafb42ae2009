#include "launcher/command_line/display_check.h"

#include <cstdlib>

namespace launcher {

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool NeedsDisplay(const std::string& qtPlatform) {
    return qtPlatform.empty() || qtPlatform.starts_with("xcb") || qtPlatform.starts_with("wayland");
}

// The plugin Qt runs on: the one it is told, else the user's, else empty for Qt's own pick.
std::string PluginOf(const DisplayEnvironment& environment) {
    return !environment.qtPlugin.empty() ? environment.qtPlugin : environment.qtPlatform;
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
    const std::string plugin = PluginOf(environment);
    if (environment.display.empty())
        return false;
    return plugin.empty() ? environment.waylandDisplay.empty() : plugin.starts_with("xcb");
}

bool UsesWayland(const DisplayEnvironment& environment) {
    const std::string plugin = PluginOf(environment);
    if (environment.waylandDisplay.empty())
        return false;
    return plugin.empty() || plugin.starts_with("wayland");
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
