#pragma once
// The one seam between the program and the desktop's focus rules: activating a window
// because the user asked for it from outside the program (another process, a global key),
// and the fresh token a program started for the user carries.
// Which display system runs (X11, XWayland, native Wayland) is this seam's business alone.

#include "platform/desktop/activation_request.h"
#include "platform/desktop/activation_tokens.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace platform::desktop {

class QtActivationFilter;
class WaylandBinding;

// What the program holds on the desktop's connection for its windows: our own objects on
// Qt's Wayland connection. Made once the QApplication exists and ended
// before it ends (before Qt closes its connection), as a local of main after the QApplication.
class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Ends the process once everything of the program's own is gone, leaving Qt's Wayland
    // connection to the kernel: Qt 6.4 can hang while it takes it down (an event that comes
    // while it stops its event threads leaves one of them waiting for ever). Elsewhere gives
    // the status back for main to return.
    static int End(int status);

private:
    std::unique_ptr<WaylandBinding> wayland_;
    std::unique_ptr<QtActivationFilter> qtActivation_;
};

// Raises the window and asks the desktop, once, to give it the keyboard focus, with the
// caller's activation tokens when it brought some (its consent from the user): on X11
// through the window manager's _NET_ACTIVE_WINDOW request as a task bar makes it (or by
// setting the input focus where no window manager runs), on Wayland through xdg-activation;
// elsewhere as Qt does. The request that comes back reports the focus on evidence newer than
// itself; it belongs to `owner`, or without one to the window, ending itself once focused
// or after a few seconds.
ActivationRequest* ActivateOnRequest(QWidget* window, const ActivationTokens& tokens = {}, QObject* owner = nullptr);

// Fresh tokens for a program started now because of the user's latest key or click on our
// windows, handed to `then` once the desktop answers (at once on X11, and when there was no
// such input; without a token when the desktop does not answer soon). Never lost.
void RequestStartTokens(std::function<void(const ActivationTokens&)> then);

// The same as the environment variables a started program gets.
void RequestStartTokenVariables(std::function<void(const QList<QPair<QString, QString>>&)> then);

// Tells the desktop how the start that got these variables went: on X11 a start that
// succeeded is announced now and its sequence ended after a while, should the program show no
// window, or at once when it ends in failure; one that did not start is never announced.
void TellStartOutcome(const QList<QPair<QString, QString>>& tokenVariables, StartOutcome outcome);

}  // namespace platform::desktop
