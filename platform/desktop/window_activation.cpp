#include "platform/desktop/window_activation.h"

#include "platform/desktop/x11_connection.h"

#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform::desktop {

namespace {

constexpr uint32_t PagerSource = 2;

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_geometry_reply_t* reply =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const xcb_window_t root = reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
    std::free(reply);
    return root;
}

}  // namespace

void ActivateOnRequest(QWidget* window, const ActivationTokens& /*tokens*/) {
    window->activateWindow();
    xcb_connection_t* connection = DisplayConnection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = RootOf(connection, id);
    if (root == XCB_WINDOW_NONE)
        return;
    if (WindowManagerRuns(connection, root)) {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = id;
        request.type = AtomNamed(connection, "_NET_ACTIVE_WINDOW");
        request.data.data32[0] = PagerSource;
        request.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
    } else {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    }
    xcb_flush(connection);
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

}  // namespace platform::desktop
