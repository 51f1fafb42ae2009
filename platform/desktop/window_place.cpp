#include "platform/desktop/window_place.h"

#include "platform/desktop/wayland_activation.h"

namespace platform::desktop {

bool DesktopTellsWindowPlace() { return !OnWayland(); }

}  // namespace platform::desktop
