#pragma once
// The launcher's start-up sequence, run once when the program starts.

#include "platform/desktop/activation_tokens.h"

#include <QString>

namespace launcher {

class Services;
struct CommandBarRoles;
class LauncherWindow;

// launcherFolder is the DOS folder of the running launcher; startTokens the desktop's consent
// for this start, for the bar. Every step that fails is skipped.
void RunStartUp(const CommandBarRoles& roles, LauncherWindow& window, const QString& launcherFolder,
                const platform::desktop::ActivationTokens& startTokens = {});

// Applies a wallpaper.vlm value to the window's background.
void ApplyWallpaper(Services& services, LauncherWindow& window, const QString& wallpaper);

}  // namespace launcher
