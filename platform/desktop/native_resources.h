#pragma once
// What Qt's platform plugin holds for the program's windows (its display connections, a
// window's surface, the latest input), asked by name: Qt 6.4 has no public interface for it.

#include <cstdint>

class QWindow;

namespace platform::desktop {

void* IntegrationResource(const char* name);
void* WindowResource(const char* name, QWindow* window);
// A number the plugin hands out for the screen of the window (0: none, or no window).
std::uintptr_t ScreenNumber(const char* name, QWindow* window);

}  // namespace platform::desktop
