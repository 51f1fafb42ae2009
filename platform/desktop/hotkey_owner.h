#pragma once
// Who registers a global key, as the desktops that keep registrations need to know it.

#include <QString>
#include <QStringList>

namespace platform::desktop {

struct HotkeyOwner {
    // Stable for one prefix, letters, digits and '-' only: names our registration where the
    // desktop keeps it (a session handle, a binding's tag, a settings path), so that a later
    // start finds and replaces its own and never another prefix's.
    QString id;
    // What the desktop's settings show for it.
    QString name;
    // The argument vector that brings this prefix's bar up, for desktops that start a command.
    QStringList summonCommand;
};

}  // namespace platform::desktop
