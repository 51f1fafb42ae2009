/*
 * Moves the keyboard focus to a window on an X server and carries the startup sequences of
 * programs being launched. Activation writes the startup ID on the window, sends the focus request
 * and then ends the ID's sequence; the watched form wraps this in a request object that asks the
 * server who holds the focus, right afterwards and again on focus-in events. For a launch,
 * X11StartTokens only makes an ID, AnnounceX11Start makes it known, and EndX11Start closes it,
 * called directly or from the announcement's timer. Announcements and ends go out from one sender
 * window, cached per connection.
 */
#include "platform/desktop/x11_activation.h"

#include "platform/desktop/native_resources.h"
#include "platform/desktop/startup/startup_id_check.h"
#include "platform/desktop/startup/startup_message_send.h"
#include "platform/desktop/startup/startup_notification.h"
#include "platform/desktop/x11_connection.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace platform::desktop {

namespace {

// Window managers honour a request from a pager or task bar as the user's own.
constexpr std::uint32_t PagerSource = 2;

// Waits for the server's answer. An error, such as a window that no longer exists, gives a null
// reply and so XCB_WINDOW_NONE, which both callers take as the sign to stop.
xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_geometry_reply_t* reply =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const xcb_window_t root = reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
    std::free(reply);
    return root;
}

// The server's time now, as Qt reads it from a property change of its own (never 0).
std::uint32_t ServerTime(QWindow* window) {
    const auto time = static_cast<std::uint32_t>(ScreenNumber("gettimestamp", window));
    return time != 0 ? time : static_cast<std::uint32_t>(XCB_CURRENT_TIME);
}

std::string ProgramName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString(); }

// The window startup messages of starts are sent from: one of its own that lives as long as
// the connection, since a sequence's end may come after every window of ours has gone.
xcb_window_t StartupMessageSender(xcb_connection_t* connection, xcb_window_t root) {
    static xcb_connection_t* madeOn = nullptr;
    static xcb_window_t sender = XCB_WINDOW_NONE;
    // An ID generated on one connection has no meaning on another, so a changed connection gets a
    // new window. It is input-only and not mapped here, so nothing shows on screen.
    if (madeOn != connection) {
        sender = xcb_generate_id(connection);
        xcb_create_window(connection, 0, sender, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        madeOn = connection;
    }
    return sender;
}

void RequestActivation(xcb_connection_t* connection, xcb_window_t root, xcb_window_t id, std::uint32_t time) {
    // With no window manager, nobody would act on the message below. The server ignores a focus
    // change whose time is older than the last one, so a stale time has no effect here.
    if (!WindowManagerRuns(connection, root)) {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, time);
        return;
    }
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = AtomNamed(connection, "_NET_ACTIVE_WINDOW");
    request.data.data32[0] = PagerSource;
    request.data.data32[1] = time;
    // The message goes to the root with the substructure masks because that is where a window
    // manager listens; the window meant is named in the event's own window field.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
}

// The summon's own ID, or none: an earlier summon's must not stay on the window.
void WriteStartupId(xcb_connection_t* connection, xcb_window_t id, const std::string& startupId) {
    const xcb_atom_t property = AtomNamed(connection, "_NET_STARTUP_ID");
    if (startupId.empty())
        xcb_delete_property(connection, id, property);
    else
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property, AtomNamed(connection, "UTF8_STRING"), 8,
                            static_cast<std::uint32_t>(startupId.size()), startupId.data());
}

// Focus-in events of the window are the moments to ask the server whether it has the focus.
class X11ActivationRequest : public ActivationRequest, private QAbstractNativeEventFilter {
public:
    X11ActivationRequest(xcb_connection_t* connection, QWindow* window, QObject* parent)
        : ActivationRequest(parent), connection_(connection), window_(window),
          id_(static_cast<xcb_window_t>(window->winId())) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    // Removal goes through the application object, so a request must be destroyed while that
    // object still exists.
    ~X11ActivationRequest() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    // The server answers after it has handled every request sent before.
    void Confirm() {
        // Once the focus is reported or the window is gone there is nothing left to ask, so
        // repeated calls do no harm.
        if (focusCame() || !window_)
            return;
        xcb_get_input_focus_reply_t* reply =
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
        const bool focused = reply && reply->focus == id_;
        std::free(reply);
        if (focused)
            ReportFocused();
    }

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || focusCame())
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit only marks events sent by another client: 0x89 & 0x7f is 9, XCB_FOCUS_IN.
        // The check is queued because it blocks on a server reply and may report to listeners,
        // which should not happen inside event delivery; with the request as context, a queued
        // check is dropped when the request is destroyed.
        if ((event->response_type & 0x7f) == XCB_FOCUS_IN &&
            reinterpret_cast<const xcb_focus_in_event_t*>(event)->event == id_)
            QMetaObject::invokeMethod(this, [this] { Confirm(); }, Qt::QueuedConnection);
        return false;
    }

    xcb_connection_t* connection_;
    QPointer<QWindow> window_;
    xcb_window_t id_;
};

}  // namespace

ActivationRequest* ActivateOnX11Watched(xcb_connection_t* connection, QWindow* window, const ActivationTokens& tokens,
                                        QObject* parent) {
    // The filter is in place before the focus is asked for, so a focus-in that follows is seen.
    // Confirm then covers a window that already had the focus, for which no such event needs to
    // come.
    auto* request = new X11ActivationRequest(connection, window, parent);
    ActivateOnX11(connection, window, tokens);
    request->Confirm();
    return request;
}

void ActivateOnX11(xcb_connection_t* connection, QWindow* window, const ActivationTokens& tokens) {
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = RootOf(connection, id);
    if (root == XCB_WINDOW_NONE)
        return;
    // An unusable ID counts as none from here on: the property is deleted and no "remove" is sent.
    const std::string startupId = UsableStartupId(tokens.startupId) ? tokens.startupId : std::string();
    WriteStartupId(connection, id, startupId);
    const std::uint32_t time = TimestampOfStartupId(startupId).value_or(ServerTime(window));
    RequestActivation(connection, root, id, time);
    // The sequence ends only after the request that relies on its ID has been queued.
    if (!startupId.empty())
        SendStartupMessage(connection, root, id, StartupMessage("remove", {{"ID", startupId}}));
    // xcb only buffers requests; without the flush they could stay in the process until something
    // else sends them.
    xcb_flush(connection);
}

ActivationTokens X11StartTokens(xcb_connection_t* connection, QWindow* window) {
    const auto userTime = static_cast<std::uint32_t>(ScreenNumber("appusertime", window));
    if (userTime == 0 || !window || RootOf(connection, static_cast<xcb_window_t>(window->winId())) == XCB_WINDOW_NONE)
        return {};
    // Two starts from the same key press share process and user time, so the counter is what keeps
    // their IDs apart; the first start gets 1.
    static std::atomic<unsigned> sequence{0};
    return {"", NewStartupId(ProgramName(), ::getpid(), ++sequence, userTime)};
}

void AnnounceX11Start(xcb_connection_t* connection, const std::string& startupId) {
    // The message goes through the first screen's root, while SCREEN names the focused window's
    // screen, or 0 when no window has the focus.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    QWindow* window = QGuiApplication::focusWindow();
    const std::string screen = std::to_string(window ? ScreenNumber("x11screen", window) : 0);
    const std::string program = ProgramName();
    SendStartupMessage(connection, root, StartupMessageSender(connection, root),
                       StartupMessage("new", {{"ID", startupId}, {"NAME", program}, {"SCREEN", screen}}));
    xcb_flush(connection);
    // Ended twice when the program ended it or failed before: the desktop forgets the ID at the first.
    QTimer::singleShot(X11StartTimeoutMs, qApp, [startupId] {
        // The connection is looked up again when the timer fires, not captured, since it may be
        // gone by then.
        if (xcb_connection_t* connection = DisplayConnection())
            EndX11Start(connection, startupId);
    });
}

// Uses the same root and cached sender as the announcement, so both ends of a sequence come from
// one window.
void EndX11Start(xcb_connection_t* connection, const std::string& startupId) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    SendStartupMessage(connection, root, StartupMessageSender(connection, root), StartupMessage("remove", {{"ID", startupId}}));
    xcb_flush(connection);
}

}  // namespace platform::desktop
