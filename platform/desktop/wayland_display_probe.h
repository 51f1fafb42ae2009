#pragma once
// The Wayland display WAYLAND_DISPLAY names, looked at on a connection of our own before Qt
// starts: whether it opens, and which globals it offers (one round trip, one deadline).

#include <string>
#include <vector>

namespace platform::desktop {

struct WaylandDisplayFacts {
    bool opens = false;
    bool listed = false;  // the compositor answered the listing within its deadline
    std::vector<std::string> globals;  // interface names, as the compositor offers them
};

// Looked at now.
WaylandDisplayFacts LookAtWaylandDisplay();

// Looked at once per process, on the first call; later calls give the same facts.
const WaylandDisplayFacts& WaylandDisplayAtStart();

// Whether the compositor draws windows' frames itself when asked (xdg-decoration).
bool DecoratesWindows(const WaylandDisplayFacts& facts);

}  // namespace platform::desktop
