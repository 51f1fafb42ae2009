#pragma once
// Bringing the command bar to a user who asks for it from elsewhere: a later start of the
// launcher, or the global hotkey.

#include "platform/desktop/activation_request.h"
#include "platform/desktop/activation_tokens.h"

class QObject;

namespace launcher {

class LauncherWindow;

// Shows the bar (back from minimised or unmapped), raises it and gives the command box the
// keyboard focus with its text selected. While a window of the launcher is open over the
// bar, that window comes to the front instead; before start-up has shown the bar, start-up
// shows it itself. The caller's activation tokens (none from the global hotkey) are the
// user's consent that the desktop asks for. Gives the desktop's answer to come: the request
// reports `focused` once the window brought to the front has the keyboard focus; it belongs
// to `owner` (without one, it ends itself).
platform::desktop::ActivationRequest* SummonLauncher(LauncherWindow& window,
                                                     const platform::desktop::ActivationTokens& tokens = {},
                                                     QObject* owner = nullptr);

}  // namespace launcher
