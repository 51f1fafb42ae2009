#pragma once
// Bringing the command bar to a user who asks for it from elsewhere: a later start of the
// launcher, or the global hotkey.

#include "platform/desktop/activation_tokens.h"

#include <functional>

class QWidget;

namespace launcher {

class LauncherWindow;

// Shows the bar (back from minimised or unmapped), raises it and gives the command box the
// keyboard focus with its text selected. While a window of the launcher is open over the
// bar, that window comes to the front instead; before start-up has shown the bar, start-up
// shows it itself. The caller's activation tokens (none from the global hotkey) are the
// user's consent that the desktop asks for. Gives the window that was brought to the front.
QWidget* SummonLauncher(LauncherWindow& window, const platform::desktop::ActivationTokens& tokens = {});

// Runs `then(true)` once the window has the keyboard focus of the desktop (at once when it
// has), or `then(false)` when it has none after a second and a half.
void WhenInFront(QWidget* window, std::function<void(bool focused)> then);

}  // namespace launcher
