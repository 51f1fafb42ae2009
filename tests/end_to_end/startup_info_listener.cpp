// Prints every X11 startup-notification message sent on the display, one line each as
// "<sender window> <message>", as a desktop hears them.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

// The 0 asks the server to create the atom if no client has used the name yet, so the listener can
// start before any sender. A failed request gives atom 0.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

}  // namespace

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("startup_info_listener: no display\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Client messages have no event mask of their own; startup messages are sent to the root
    // window under the property change mask.
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // The answer to this request shows that the server has handled the mask before "listening" is
    // printed.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    std::puts("listening");
    std::fflush(stdout);
    std::map<xcb_window_t, std::string> partial;  // messages in pieces, by sender window
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        // The top bit marks events sent by other clients: 161 becomes 33, a client message.
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (message->format == 8 && (message->type == begin || message->type == more)) {
                std::string& text = partial[message->window];
                if (message->type == begin)
                    text.clear();
                const char* bytes = reinterpret_cast<const char*>(message->data.data8);
                // A full piece has no closing zero. A text of 45 bytes comes as 20, 20 and 5; one
                // of 40 needs a third, empty piece to end it.
                const std::size_t length = strnlen(bytes, 20);
                text.append(bytes, length);
                if (length < 20) {
                    std::printf("0x%x %s\n", message->window, text.c_str());
                    std::fflush(stdout);
                    partial.erase(message->window);
                }
            }
        }
        std::free(event);
    }
    return 0;
}
