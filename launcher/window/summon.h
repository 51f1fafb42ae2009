#pragma once
// Bringing the command bar to a user who asks for it from elsewhere: a later start of the
// launcher, or the global hotkey.

#include <functional>

class QWidget;

namespace launcher {

class LauncherWindow;

// Shows the bar (back from minimised or unmapped), raises it and gives the command box the
// keyboard focus with its text selected. While a window of the launcher is open over the
// bar, that window comes to the front instead; before start-up has shown the bar, start-up
// shows it itself. Gives the window that was brought to the front.
QWidget* SummonLauncher(LauncherWindow& window);

// Runs `then` once the window has the keyboard focus of the desktop (at once when it has),
// or after a second when it gets none.
void WhenInFront(QWidget* window, std::function<void()> then);

}  // namespace launcher
