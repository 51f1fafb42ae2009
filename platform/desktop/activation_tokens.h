#pragma once
// The user's consent to move the focus, as the desktop hands it to a program it starts or
// summons: a Wayland activation token, an X11 startup-notification ID, or both. Plain C++,
// so that a program without Qt can pass it on.

#include <cstdlib>
#include <string>

namespace platform::desktop {

inline constexpr const char* WaylandTokenVariable = "XDG_ACTIVATION_TOKEN";
inline constexpr const char* StartupIdVariable = "DESKTOP_STARTUP_ID";

// How a start that got fresh tokens went, for the desktop that shows starts as busy: it did
// not start, it started, or it started and then ended in failure (no window will come).
enum class StartOutcome { NotStarted, Started, Failed };

struct ActivationTokens {
    std::string wayland;    // XDG_ACTIVATION_TOKEN
    std::string startupId;  // DESKTOP_STARTUP_ID
    // The user pressed the program's own binding of a compositor that tells its IPC clients of
    // it (sway): no token comes, and that IPC moves the focus.
    bool ownBinding = false;

    bool empty() const { return wayland.empty() && startupId.empty(); }
    bool operator==(const ActivationTokens&) const = default;

    // The tokens this process was started with.
    static ActivationTokens fromEnvironment() {
        const char* wayland = std::getenv(WaylandTokenVariable);
        const char* startupId = std::getenv(StartupIdVariable);
        return {wayland ? wayland : "", startupId ? startupId : ""};
    }

    // The same, taken out of the environment: nothing else in the process (Qt's plugins) can
    // spend them, and nothing started later inherits them.
    static ActivationTokens takeFromEnvironment() {
        ActivationTokens tokens = fromEnvironment();
        ::unsetenv(WaylandTokenVariable);
        ::unsetenv(StartupIdVariable);
        return tokens;
    }

    // Puts them back for a program that takes this one's place (execv).
    void handOnInEnvironment() const {
        if (!wayland.empty())
            ::setenv(WaylandTokenVariable, wayland.c_str(), 1);
        if (!startupId.empty())
            ::setenv(StartupIdVariable, startupId.c_str(), 1);
    }
};

}  // namespace platform::desktop
