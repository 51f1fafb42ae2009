#include "platform/desktop/window_activation.h"

#include "platform/desktop/qt_activation_filter.h"
#include "platform/desktop/sway_focus.h"
#include "platform/desktop/sway_ipc.h"
#include "platform/desktop/wayland_activation.h"
#include "platform/desktop/wayland_binding.h"
#include "platform/desktop/x11_activation.h"
#include "platform/desktop/x11_connection.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

#include <unistd.h>

namespace platform::desktop {

namespace {

// A request nobody owns watches this long at most.
constexpr int LongestWatchMs = 5000;

// The window whose surface the user's latest input went to, else any of ours that is shown.
QWindow* InputWindow() {
    if (QWindow* focused = QGuiApplication::focusWindow())
        return focused;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowHandle())
            return widget->windowHandle();
    return nullptr;
}

// Where the desktop is none of ours (the offscreen platform of tests), Qt's own word is all
// there is.
class QtActivationRequest : public ActivationRequest {
public:
    QtActivationRequest(QWindow* window, QObject* parent) : ActivationRequest(parent) {
        connect(window, &QWindow::activeChanged, this, [this, window] {
            if (window->isActive())
                ReportFocused();
        });
        QTimer::singleShot(0, this, [this, window = QPointer<QWindow>(window)] {
            if (window && window->isActive())
                ReportFocused();
        });
    }
};

ActivationRequest* RequestOn(QWidget* window, const ActivationTokens& tokens, QObject* parent) {
    QWindow* handle = window->windowHandle();
    if (!handle)
        return new ActivationRequest(parent);
    // sway's own word moves the focus for a press of our binding, natively or through Xwayland.
    if (tokens.ownBinding)
        if (SwayIpc* sway = SwayIpc::session())
            return FocusThroughSway(window, *sway, parent);
    if (OnWayland())
        if (ActivationRequest* request = ActivateOnWayland(handle, tokens, parent))
            return request;
    if (xcb_connection_t* connection = DisplayConnection()) {
        // Qt's own request first, as the program's windows have always made it; where no
        // window manager runs it is what sets the focus at the server's time.
        window->activateWindow();
        return ActivateOnX11Watched(connection, handle, tokens, parent);
    }
    window->activateWindow();
    return new QtActivationRequest(handle, parent);
}

}  // namespace

DesktopSession::DesktopSession() {
    if (wl_display* display = QtWaylandDisplay()) {
        wayland_ = std::make_unique<WaylandBinding>(display);
        qtActivation_ = std::make_unique<QtActivationFilter>();
    }
}

DesktopSession::~DesktopSession() = default;

int DesktopSession::End(int status) {
    if (!QtWaylandDisplay())
        return status;
    std::fflush(nullptr);
    ::_exit(status);
}

ActivationRequest* ActivateOnRequest(QWidget* window, const ActivationTokens& tokens, QObject* owner) {
    window->raise();
    ActivationRequest* request = RequestOn(window, tokens, owner ? owner : window);
    if (!owner) {
        QObject::connect(request, &ActivationRequest::focused, request, &QObject::deleteLater);
        QTimer::singleShot(LongestWatchMs, request, &QObject::deleteLater);
    }
    return request;
}

void RequestStartTokens(std::function<void(const ActivationTokens&)> then) {
    QWindow* window = qGuiApp ? InputWindow() : nullptr;
    if (window && OnWayland()) {
        RequestWaylandStartTokens(window, std::move(then));
        return;
    }
    xcb_connection_t* connection = window ? DisplayConnection() : nullptr;
    then(connection ? X11StartTokens(connection, window) : ActivationTokens{});
}

void RequestStartTokenVariables(std::function<void(const QList<QPair<QString, QString>>&)> then) {
    RequestStartTokens([then = std::move(then)](const ActivationTokens& tokens) {
        QList<QPair<QString, QString>> variables;
        if (!tokens.wayland.empty())
            variables.append({QString::fromLatin1(WaylandTokenVariable), QString::fromStdString(tokens.wayland)});
        if (!tokens.startupId.empty())
            variables.append({QString::fromLatin1(StartupIdVariable), QString::fromStdString(tokens.startupId)});
        then(variables);
    });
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
