/*
 * Sends a startup message to the root window, one client message per piece, after looking up both
 * message types. The events are only queued here: the caller must flush or make a round trip
 * before it disconnects.
 */
#include "platform/desktop/startup/startup_message_send.h"

#include "platform/desktop/startup/startup_notification.h"

#include <cstdlib>
#include <cstring>

namespace platform::desktop {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    // A failed lookup gives no reply and becomes XCB_ATOM_NONE; free accepts the null pointer.
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

void SendStartupMessage(xcb_connection_t* connection, xcb_window_t root, xcb_window_t sender,
                        const std::string& message) {
    const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
    bool first = true;
    for (const std::string& piece : StartupMessagePieces(message)) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        // Only the first piece has the begin type, which marks where a new message starts.
        event.type = first ? begin : more;
        // Each piece is padded to 20 bytes, the size of data8, so this reads nothing beyond it.
        std::memcpy(event.data.data8, piece.data(), sizeof event.data.data8);
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
        first = false;
    }
}

}  // namespace platform::desktop
