#pragma once
// Bringing the command bar to a user who asks for it from elsewhere: a later start of the
// launcher, or the global hotkey.

namespace launcher {

class LauncherWindow;

// Shows the bar (back from minimised or unmapped), raises it and gives the command box the
// keyboard focus with its text selected. While a window of the launcher is open over the
// bar, that window comes to the front instead; before start-up has shown the bar, start-up
// shows it itself.
void SummonLauncher(LauncherWindow& window);

}  // namespace launcher
