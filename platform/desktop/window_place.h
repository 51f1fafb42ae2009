#pragma once
// Whether the program can know where its windows are. A Wayland compositor tells a client
// neither where its window is nor where it was moved; what Qt reports there is no place.

namespace platform::desktop {

// False on native Wayland: a place read there must never be written over a saved one.
bool DesktopTellsWindowPlace();

}  // namespace platform::desktop
