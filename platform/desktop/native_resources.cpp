/*
 * Asks Qt's platform plugin for its resources by name, answering null or 0 when the application,
 * the window or the screen needed is not there.
 */
#include "platform/desktop/native_resources.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace platform::desktop {

namespace {

QPlatformNativeInterface* Native() { return qGuiApp ? QGuiApplication::platformNativeInterface() : nullptr; }

}  // namespace

void* IntegrationResource(const char* name) {
    QPlatformNativeInterface* native = Native();
    return native ? native->nativeResourceForIntegration(name) : nullptr;
}

void* WindowResource(const char* name, QWindow* window) {
    QPlatformNativeInterface* native = Native();
    // handle() is null until Qt has created the platform window.
    return native && window && window->handle() ? native->nativeResourceForWindow(name, window) : nullptr;
}

std::uintptr_t ScreenNumber(const char* name, QWindow* window) {
    QPlatformNativeInterface* native = Native();
    // A null window stands for the primary screen.
    QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    // The pointer's own value is the number; it is not dereferenced.
    return native && screen ? reinterpret_cast<std::uintptr_t>(native->nativeResourceForScreen(name, screen)) : 0;
}

}  // namespace platform::desktop
