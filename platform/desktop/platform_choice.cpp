/*
 * Decides which Qt platform plugin the windows run on and passes the choice on in Qt's arguments.
 * SessionEnvironment::current copies the variables into strings, and the choice is then made from
 * those alone. ChosenPlatformPlugin makes it, EffectivePlatformPlugin ranks it below an argument
 * and the user's variable, and QtArguments inserts it. PluginDisplayOpens tries the display that a
 * plugin needs.
 */
#include "platform/desktop/platform_choice.h"

#include "platform/desktop/wayland_activation.h"
#include "platform/desktop/x11_connection.h"

#include <cctype>
#include <cstdlib>

namespace platform::desktop {

namespace {

// An unset variable and an empty one read the same from here on.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// XDG_CURRENT_DESKTOP is a colon-separated list ("sway", "GNOME", "ubuntu:GNOME").
bool DesktopIs(const std::string& list, const std::string& name) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = list.find(':', start);
        // Whole entries are compared, case included: "ubuntu:GNOME" is tested as "ubuntu", then as
        // "GNOME".
        if (list.compare(start, end == std::string::npos ? std::string::npos : end - start, name) == 0)
            return true;
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
}

bool NamesPlatform(const std::string& argument) { return argument == "-platform" || argument == "--platform"; }

std::string FirstOfList(const std::string& plugins) { return plugins.substr(0, plugins.find(';')); }

// Only text is lowered, so part has to be given in lower case.
bool Contains(std::string text, const std::string& part) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.find(part) != std::string::npos;
}

}  // namespace

SessionEnvironment SessionEnvironment::current() {
    // The values go to the fields by position. All are strings, so a swapped pair would still
    // compile.
    return {Variable("DISPLAY"),         Variable("WAYLAND_DISPLAY"), Variable("QT_QPA_PLATFORM"),
            Variable("XDG_CURRENT_DESKTOP"), Variable("SWAYSOCK"),       Variable("XDG_SESSION_TYPE"),
            Variable("XDG_SESSION_DESKTOP")};
}

std::string ChosenPlatformPlugin(const SessionEnvironment& session) {
    if (!session.qtPlatform.empty() || session.waylandDisplay.empty())
        return {};
    if (!session.swaySocket.empty() || DesktopIs(session.currentDesktop, "sway"))
        return "wayland";
    return session.display.empty() ? "wayland" : "xcb";
}

std::string EffectivePlatformPlugin(const SessionEnvironment& session, const std::string& platformArgument) {
    if (!platformArgument.empty())
        return FirstOfList(platformArgument);
    if (!session.qtPlatform.empty())
        return FirstOfList(session.qtPlatform);
    if (const std::string chosen = ChosenPlatformPlugin(session); !chosen.empty())
        return chosen;
    // Only a session without WAYLAND_DISPLAY gets this far: qtPlatform is empty by now, and
    // ChosenPlatformPlugin names a plugin for the rest.
    const bool gnome = Contains(session.currentDesktop, "gnome") || Contains(session.sessionDesktop, "gnome");
    return session.sessionType == "wayland" && !gnome ? "wayland" : "xcb";
}

std::string PlatformArgument(int argc, char** argv) {
    // Stopping one short means a "-platform" at the very end, with no value after it, counts as
    // none.
    for (int i = 1; i + 1 < argc; ++i)
        if (NamesPlatform(argv[i]))
            return argv[i + 1];
    return {};
}

bool PluginDisplayOpens(const std::string& plugin) {
    // Matching the prefix takes in variants such as "wayland-egl".
    if (plugin.starts_with("xcb"))
        return X11DisplayOpens();
    if (plugin.starts_with("wayland"))
        return WaylandDisplayOpens();
    return true;
}

QtArguments::QtArguments(int argc, char** argv, const SessionEnvironment& session) : arguments_(argv, argv + argc) {
    bool named = false;
    for (const std::string& argument : arguments_)
        named = named || NamesPlatform(argument);
    const std::string plugin = ChosenPlatformPlugin(session);
    if (!named && !plugin.empty()) {
        // Past the program name: "app --x" becomes "app -platform wayland --x".
        const auto after = arguments_.begin() + (arguments_.empty() ? 0 : 1);
        arguments_.insert(after, {"-platform", plugin});
    }
    // The pointers are taken only after the insertion, which may move the strings. Qt keeps using
    // argc and argv, so this object must outlive the application object.
    for (std::string& argument : arguments_)
        pointers_.push_back(argument.data());
    argc_ = static_cast<int>(arguments_.size());
    // The closing null that argv needs is not counted in argc_.
    pointers_.push_back(nullptr);
}

}  // namespace platform::desktop
