#pragma once
// The launcher's global hotkey, set by hotkey.vlm of the install directory.

namespace platform::desktop { class GlobalHotkey; }

namespace launcher {

class Services;
class LauncherWindow;

// Takes the combination hotkey.vlm names, so that pressing it in any program summons the bar.
// A combination that cannot be taken is reported once in the status line and the launcher
// works on without it; where the desktop has no global keys, nothing is said.
void ArmHotkey(Services& services, LauncherWindow& window, platform::desktop::GlobalHotkey& hotkey);

}  // namespace launcher
