#include "platform/desktop/platform_choice.h"

#include <cstdlib>

namespace platform::desktop {

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// XDG_CURRENT_DESKTOP is a colon-separated list ("sway", "GNOME", "ubuntu:GNOME").
bool DesktopIs(const std::string& list, const std::string& name) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = list.find(':', start);
        if (list.compare(start, end == std::string::npos ? std::string::npos : end - start, name) == 0)
            return true;
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
}

bool NamesPlatform(const std::string& argument) { return argument == "-platform" || argument == "--platform"; }

}  // namespace

SessionEnvironment SessionEnvironment::current() {
    return {Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("QT_QPA_PLATFORM"),
            Variable("XDG_CURRENT_DESKTOP"), Variable("SWAYSOCK")};
}

std::string ChosenPlatformPlugin(const SessionEnvironment& session) {
    if (!session.qtPlatform.empty() || session.waylandDisplay.empty())
        return {};
    if (!session.swaySocket.empty() || DesktopIs(session.currentDesktop, "sway"))
        return "wayland";
    return session.display.empty() ? "wayland" : "xcb";
}

std::string EffectivePlatformPlugin(const SessionEnvironment& session) {
    if (!session.qtPlatform.empty())
        return session.qtPlatform;
    if (const std::string chosen = ChosenPlatformPlugin(session); !chosen.empty())
        return chosen;
    return session.waylandDisplay.empty() ? "xcb" : "wayland";
}

QtArguments::QtArguments(int argc, char** argv, const SessionEnvironment& session) : arguments_(argv, argv + argc) {
    bool named = false;
    for (const std::string& argument : arguments_)
        named = named || NamesPlatform(argument);
    const std::string plugin = ChosenPlatformPlugin(session);
    if (!named && !plugin.empty()) {
        const auto after = arguments_.begin() + (arguments_.empty() ? 0 : 1);
        arguments_.insert(after, {"-platform", plugin});
    }
    for (std::string& argument : arguments_)
        pointers_.push_back(argument.data());
    argc_ = static_cast<int>(arguments_.size());
    pointers_.push_back(nullptr);
}

}  // namespace platform::desktop
