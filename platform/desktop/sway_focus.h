#pragma once
// The focus moved through sway's IPC, for a press of the program's own sway binding: sway
// brings no token with it, and focuses any window its IPC names.

#include "platform/desktop/activation_request.h"

class QWidget;

namespace platform::desktop {

class SwayIpc;

// Focuses the window in sway's tree (the one of this process with the window's title), once
// it is there: a window just shown comes with sway's "new" window event. Reports the focus
// when sway's focus event, or its tree read after the focus command, names the window focused.
ActivationRequest* FocusThroughSway(QWidget* window, SwayIpc& sway, QObject* parent);

}  // namespace platform::desktop
