#include "platform/desktop/x11_connection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace platform::desktop {

xcb_connection_t* DisplayConnection() {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace platform::desktop

namespace platform::desktop {

bool X11DisplayOpens() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool opens = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return opens;
}

}  // namespace platform::desktop
