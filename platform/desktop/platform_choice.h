#pragma once
// Which of Qt's platform plugins the program's windows run on under a Wayland session, chosen
// before Qt starts: the one with which the desktop gives the bar the focus on the user's key
// and keeps its place. It goes to Qt as its "-platform" argument, so that no program started
// from ours inherits the choice; a QT_QPA_PLATFORM of the user's is always honoured.

#include <string>
#include <vector>

namespace platform::desktop {

struct SessionEnvironment {
    std::string display;         // DISPLAY: an X server (XWayland under a Wayland compositor)
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string qtPlatform;      // QT_QPA_PLATFORM, the user's own choice
    std::string currentDesktop;  // XDG_CURRENT_DESKTOP
    std::string swaySocket;      // SWAYSOCK
    std::string sessionType;     // XDG_SESSION_TYPE: "x11", "wayland", ...
    std::string sessionDesktop;  // XDG_SESSION_DESKTOP
    static SessionEnvironment current();
};

// The plugin Qt is to be told to use; empty to leave it to Qt (no Wayland display, or the
// user chose). GNOME's and KDE's compositors, and any other but sway, focus and place an X11
// window at a client's request and a native one not without a token: their default is "xcb"
// through XWayland. sway treats both alike and places neither, and only a native window is
// sharp at a scale of 2: there it is "wayland".
std::string ChosenPlatformPlugin(const SessionEnvironment& session);

// The plugin Qt will run the windows on, by Qt 6.4's own rule: a "-platform" argument, else
// the user's QT_QPA_PLATFORM, else the chosen one, else Qt's pick by the session's type
// ("wayland" in a Wayland session but GNOME's, else "xcb"). Of a list ("wayland;xcb"), the
// first, which Qt tries first. The one answer to which display the program will open.
std::string EffectivePlatformPlugin(const SessionEnvironment& session, const std::string& platformArgument = {});

// The plugin the arguments name ("-platform <plugin>"); empty when they name none.
std::string PlatformArgument(int argc, char** argv);

// Whether the display the plugin opens can be reached (true for a plugin that needs none),
// asked before Qt connects to it: Qt ends the program with an abort when it cannot.
bool PluginDisplayOpens(const std::string& plugin);

// The program's arguments as Qt is to get them: with "-platform <plugin>" after the program
// name when a plugin is chosen and the arguments name none.
class QtArguments {
public:
    QtArguments(int argc, char** argv, const SessionEnvironment& session);
    QtArguments(const QtArguments&) = delete;
    QtArguments& operator=(const QtArguments&) = delete;
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

}  // namespace platform::desktop
