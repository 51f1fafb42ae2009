#pragma once
// The one seam between the program and the desktop's focus rules: activating a window
// because the user asked for it from outside the program (another process, a global key),
// and the fresh token a program started for the user carries. Which display system runs
// (X11, XWayland, native Wayland) is this seam's business alone.

#include "platform/desktop/activation_tokens.h"

#include <QList>
#include <QPair>
#include <QString>

class QWidget;

namespace platform::desktop {

// Raises the window and asks the desktop to give it the keyboard focus, with the caller's
// activation tokens when it brought some (its consent from the user): on X11 through the
// window manager's _NET_ACTIVE_WINDOW request as a task bar makes it (or by setting the
// input focus where no window manager runs), on Wayland through xdg-activation; elsewhere
// as Qt does.
void ActivateOnRequest(QWidget* window, const ActivationTokens& tokens = {});

// Whether the window has the keyboard focus of the desktop now: on X11 as the server says
// (Qt goes on calling a window active for a moment after it lost the focus), elsewhere as
// Qt says.
bool HasDesktopFocus(QWidget* window);

// Fresh tokens for a program started now because of the user's latest key or click on our
// windows; none when there was no such input, or the desktop does not answer at once.
ActivationTokens TokensForStart();

// The same as the environment variables a started program gets.
QList<QPair<QString, QString>> StartTokenVariables();

// Tells the desktop how the start that got these variables went: on X11 a start that
// succeeded is announced now and its sequence ended after a while, should the program show no
// window, or at once when it ends in failure; one that did not start is never announced.
void TellStartOutcome(const QList<QPair<QString, QString>>& tokenVariables, StartOutcome outcome);

}  // namespace platform::desktop
