#include "platform/desktop/startup/sequence_end.h"

#include "platform/desktop/startup/startup_notification.h"

#include <xcb/xcb.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::desktop {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The message in its pieces, from a window of its own (receivers join the pieces by window),
// confirmed by a round trip so that nothing is lost when the connection closes.
void SendRemove(const std::string& startupId) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t sender = xcb_generate_id(connection);
    xcb_create_window(connection, 0, sender, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
    bool first = true;
    for (const std::string& piece : StartupMessagePieces(StartupMessage("remove", {{"ID", startupId}}))) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = first ? begin : more;
        std::memcpy(event.data.data8, piece.data(), sizeof event.data.data8);
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
        first = false;
    }
    xcb_destroy_window(connection, sender);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
}

}  // namespace

// In a thread of its own, so that a stalled X server cannot hold the program past the patience.
void EndStartupSequence(const std::string& startupId, std::chrono::milliseconds patience) {
    const char* display = std::getenv("DISPLAY");
    if (startupId.empty() || !display || !*display)
        return;
    struct Done {
        std::mutex mutex;
        std::condition_variable changed;
        bool sent = false;
    };
    auto done = std::make_shared<Done>();
    std::thread([startupId, done] {
        SendRemove(startupId);
        std::lock_guard lock(done->mutex);
        done->sent = true;
        done->changed.notify_all();
    }).detach();
    std::unique_lock lock(done->mutex);
    done->changed.wait_for(lock, patience, [&] { return done->sent; });
}

}  // namespace platform::desktop
