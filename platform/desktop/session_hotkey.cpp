/*
 * Turns the session's environment into one hotkey mechanism and builds the object for it.
 * ChooseHotkeyMechanism decides from the given values alone, and MakeSessionHotkey constructs what
 * was chosen. The tests stand in order of precedence: the first that fits wins.
 */
#include "platform/desktop/session_hotkey.h"

#include "platform/desktop/gnome_hotkey.h"
#include "platform/desktop/portal_hotkey.h"
#include "platform/desktop/sway_hotkey.h"
#include "platform/desktop/unoffered_hotkey.h"
#include "platform/desktop/x11_hotkey.h"

#include <QString>

namespace platform::desktop {

namespace {

// XDG_CURRENT_DESKTOP is a list such as "ubuntu:GNOME"; names are matched whole, in any case.
bool NamesDesktop(const std::string& currentDesktop, const char* name) {
    const auto names = QString::fromStdString(currentDesktop).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& each : names)
        if (each.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Either sign is enough: a Wayland display name counts even when the session type says something
// else.
bool IsWaylandSession(const SessionEnvironment& session) {
    return !session.waylandDisplay.empty() || session.sessionType == "wayland";
}

}  // namespace

HotkeyMechanism ChooseHotkeyMechanism(const SessionEnvironment& session) {
    if (!IsWaylandSession(session))
        return HotkeyMechanism::X11Grab;
    // Asked before the desktop names, so a sway socket decides even when currentDesktop lists KDE
    // or GNOME.
    if (!session.swaySocket.empty())
        return HotkeyMechanism::SwayIpc;
    if (NamesDesktop(session.currentDesktop, "KDE"))
        return HotkeyMechanism::Portal;
    // KDE was tested above, so a list naming both gets the portal.
    if (NamesDesktop(session.currentDesktop, "GNOME"))
        return HotkeyMechanism::GnomeSettings;
    return HotkeyMechanism::None;
}

std::unique_ptr<GlobalHotkey> MakeSessionHotkey(const SessionEnvironment& session, const HotkeyOwner& owner) {
    switch (ChooseHotkeyMechanism(session)) {
    case HotkeyMechanism::X11Grab:
        return std::make_unique<X11Hotkey>();
    case HotkeyMechanism::SwayIpc:
        return std::make_unique<SwayHotkey>(owner);
    case HotkeyMechanism::Portal:
        return std::make_unique<PortalHotkey>(owner);
    case HotkeyMechanism::GnomeSettings:
        return std::make_unique<GnomeHotkey>(owner);
    case HotkeyMechanism::None:
        break;
    }
    // Reached for None, so that the caller holds an object here too and not a null pointer.
    return std::make_unique<UnofferedHotkey>();
}

}  // namespace platform::desktop
