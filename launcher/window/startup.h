#pragma once
// The launcher's start-up sequence, run once when the program starts.

#include <QString>

namespace launcher {

class Application;
class LauncherWindow;

// launcherFolder is the DOS folder of the running launcher. Every step that fails is skipped.
void RunStartUp(Application& app, LauncherWindow& window, const QString& launcherFolder);

// Applies a wallpaper.vlm value to the window's background.
void ApplyWallpaper(Application& app, LauncherWindow& window, const QString& wallpaper);

}  // namespace launcher
