/*
 * Borrows Qt's connection to the X server, asks blocking questions over a connection the caller
 * passes in, and tests with a throwaway connection whether the display opens at all.
 */
#include "platform/desktop/x11_connection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform::desktop {

xcb_connection_t* DisplayConnection() {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace platform::desktop

namespace platform::desktop {

std::uint32_t AtomNamed(xcb_connection_t* connection, const char* name) {
    // The 0 lets the server create an atom it does not know yet, so a name never used before still
    // gets one.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

bool WindowManagerRuns(xcb_connection_t* connection, std::uint32_t root) {
    const xcb_atom_t check = AtomNamed(connection, "_NET_SUPPORTING_WM_CHECK");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    // A root without the property still gets a reply, with an empty value, so the length decides.
    const bool runs = reply && xcb_get_property_value_length(reply) > 0;
    std::free(reply);
    return runs;
}

bool X11DisplayOpens() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool opens = !xcb_connection_has_error(connection);
    // Even a connection in error is an object that must be disconnected to free it.
    xcb_disconnect(connection);
    return opens;
}

}  // namespace platform::desktop
