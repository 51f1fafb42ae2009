#pragma once
// The launcher's start-up sequence, run once when the program starts.

#include <QString>

namespace launcher {

class Services;
struct CommandBarRoles;
class LauncherWindow;

// launcherFolder is the DOS folder of the running launcher. Every step that fails is skipped.
void RunStartUp(const CommandBarRoles& roles, LauncherWindow& window, const QString& launcherFolder);

// Applies a wallpaper.vlm value to the window's background.
void ApplyWallpaper(Services& services, LauncherWindow& window, const QString& wallpaper);

}  // namespace launcher
