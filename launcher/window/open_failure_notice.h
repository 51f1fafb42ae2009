#pragma once
// Telling the user of an open that did not happen (platform/shell/open_failure.h).

namespace platform::shell { struct OpenFailure; }

namespace launcher {

class Services;
class LauncherWindow;

// The one line goes to the bar's status line when the bar is the window the user works in;
// over a window without a status line (the Options window, a dialog) it comes in a message box.
void TellOpenFailure(Services& services, LauncherWindow& bar, const platform::shell::OpenFailure& failure);

}  // namespace launcher
