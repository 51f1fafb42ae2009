// Tries to grab a key combination on the display's root window, as any other X client would,
// and lets it go at once: prints "free" (status 0) when the grab was given, "held" (status 1)
// when another client holds it, and ends with status 2 when it cannot tell.
// key_grab_probe ctrl+alt+F9
#include "platform/desktop/keys/key_combination_text.h"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const auto combination = argc == 2 ? platform::desktop::ParseKeyCombinationText(argv[1]) : std::nullopt;
    if (!combination) {
        std::fputs("usage: key_grab_probe <key combination>\n", stderr);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("key_grab_probe: no display\n", stderr);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, combination->keysym);
    if (!codes || codes[0] == XCB_NO_SYMBOL) {
        std::fputs("key_grab_probe: the key is not on this keyboard\n", stderr);
        return 2;
    }
    const auto modifiers = static_cast<uint16_t>(combination->modifiers);
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_grab_key_checked(connection, 1, root, modifiers, codes[0], XCB_GRAB_MODE_ASYNC,
                                         XCB_GRAB_MODE_ASYNC));
    int status = 0;
    if (error) {
        status = error->error_code == XCB_ACCESS ? 1 : 2;
        std::free(error);
    } else {
        xcb_ungrab_key(connection, codes[0], root, modifiers);
    }
    std::puts(status == 0 ? "free" : status == 1 ? "held" : "unknown");
    std::free(codes);
    xcb_key_symbols_free(symbols);
    xcb_disconnect(connection);
    return status;
}
