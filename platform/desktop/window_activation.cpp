#include "platform/desktop/window_activation.h"

#include "platform/desktop/wayland_activation.h"
#include "platform/desktop/x11_activation.h"
#include "platform/desktop/x11_connection.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace platform::desktop {

namespace {

// The design never waits on a start: a compositor that is slower goes without.
constexpr std::chrono::milliseconds TokenPatience(20);

// The window whose surface the user's latest input went to, else any of ours that is shown.
QWindow* InputWindow() {
    if (QWindow* focused = QGuiApplication::focusWindow())
        return focused;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowHandle())
            return widget->windowHandle();
    return nullptr;
}

}  // namespace

void ActivateOnRequest(QWidget* window, const ActivationTokens& tokens) {
    window->raise();
    if (OnWayland() && window->windowHandle()) {
        ActivateOnWayland(window->windowHandle(), tokens);
        return;
    }
    window->activateWindow();
    if (xcb_connection_t* connection = DisplayConnection(); connection && window->windowHandle())
        ActivateOnX11(connection, window->windowHandle(), tokens);
}

bool HasDesktopFocus(QWidget* window) {
    xcb_connection_t* connection = DisplayConnection();
    if (!connection)
        return window->isActiveWindow();
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool focused = reply && reply->focus == static_cast<xcb_window_t>(window->winId());
    std::free(reply);
    return focused;
}

ActivationTokens TokensForStart() {
    QWindow* window = qGuiApp ? InputWindow() : nullptr;
    if (!window)
        return {};
    if (OnWayland())
        return WaylandStartTokens(window, TokenPatience);
    if (xcb_connection_t* connection = DisplayConnection())
        return X11StartTokens(connection, window);
    return {};
}

QList<QPair<QString, QString>> StartTokenVariables() {
    const ActivationTokens tokens = TokensForStart();
    QList<QPair<QString, QString>> variables;
    if (!tokens.wayland.empty())
        variables.append({QString::fromLatin1(WaylandTokenVariable), QString::fromStdString(tokens.wayland)});
    if (!tokens.startupId.empty())
        variables.append({QString::fromLatin1(StartupIdVariable), QString::fromStdString(tokens.startupId)});
    return variables;
}

void TellStartOutcome(const QList<QPair<QString, QString>>& tokenVariables, StartOutcome outcome) {
    xcb_connection_t* connection = DisplayConnection();
    if (outcome == StartOutcome::NotStarted || !connection)
        return;
    for (const auto& [name, value] : tokenVariables)
        if (name == QLatin1String(StartupIdVariable)) {
            if (outcome == StartOutcome::Started)
                AnnounceX11Start(connection, value.toStdString());
            else
                EndX11Start(connection, value.toStdString());
        }
}

}  // namespace platform::desktop
