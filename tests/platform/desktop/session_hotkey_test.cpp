/*
 * Checks which way of grabbing a global hotkey is chosen for a session. Each row fills a
 * SessionEnvironment and compares the answer of ChooseHotkeyMechanism. X11 sessions use a grab,
 * sway its IPC socket, KDE on Wayland the portal and GNOME on Wayland its settings; other Wayland
 * desktops get none.
 */
#include "platform/desktop/session_hotkey.h"

#include <gtest/gtest.h>

namespace {

using platform::desktop::ChooseHotkeyMechanism;
using platform::desktop::HotkeyMechanism;
using platform::desktop::SessionEnvironment;

TEST(SessionHotkeyTest, OneMechanismPerSessionByTheSessionNotByQtsPlugin) {
    // Either a Wayland display or the session type wayland marks a Wayland session; with neither,
    // the X11 grab is the answer, even with no display at all. GNOME has to be a whole entry
    // between colons, in any case of letters: ubuntu:GNOME counts, GNOME-Flashback-X does not. The
    // xcb row shows that Qt's plugin does not change the choice.
    const struct {
        const char* what;
        const char* display;
        const char* waylandDisplay;
        const char* currentDesktop;
        const char* sessionType;
        const char* swaySocket;
        const char* qtPlatform;
        HotkeyMechanism mechanism;
    } cases[] = {
        {"X11 window manager", ":0", "", "", "x11", "", "", HotkeyMechanism::X11Grab},
        {"GNOME on X11", ":0", "", "GNOME", "x11", "", "", HotkeyMechanism::X11Grab},
        {"KDE on X11", ":0", "", "KDE", "x11", "", "", HotkeyMechanism::X11Grab},
        {"no display at all", "", "", "", "", "", "", HotkeyMechanism::X11Grab},
        {"sway", ":1", "wayland-1", "sway", "", "/run/sway.sock", "", HotkeyMechanism::SwayIpc},
        {"sway, the bar on XWayland", ":1", "wayland-1", "", "", "/run/sway.sock", "xcb", HotkeyMechanism::SwayIpc},
        {"KDE on Wayland", ":1", "wayland-0", "KDE", "wayland", "", "", HotkeyMechanism::Portal},
        {"GNOME on Wayland, Ubuntu's name", ":1", "wayland-0", "ubuntu:GNOME", "", "", "",
         HotkeyMechanism::GnomeSettings},
        {"GNOME on Wayland told by the session type alone", "", "", "gnome", "wayland", "", "",
         HotkeyMechanism::GnomeSettings},
        {"a name that only contains GNOME", "", "wayland-0", "GNOME-Flashback-X", "", "", "", HotkeyMechanism::None},
        {"another Wayland desktop", "", "wayland-0", "Hyprland", "", "", "", HotkeyMechanism::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Fields are set by name, so the table's columns need not follow the order of the struct's
        // members.
        SessionEnvironment session;
        session.display = c.display;
        session.waylandDisplay = c.waylandDisplay;
        session.currentDesktop = c.currentDesktop;
        session.sessionType = c.sessionType;
        session.swaySocket = c.swaySocket;
        session.qtPlatform = c.qtPlatform;
        EXPECT_EQ(c.mechanism, ChooseHotkeyMechanism(session));
    }
}

}  // namespace
