#include "platform/desktop/qt_activation_filter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformwindow.h>

namespace platform::desktop {

namespace {

// The plugin's window is a QObject; its shell surface (xdg-shell's) is one of its children.
void CutOffShellSurfaces(QWindow* window) {
    auto* platformWindow = window->handle() ? dynamic_cast<QObject*>(window->handle()) : nullptr;
    if (!platformWindow)
        return;
    for (QObject* child : platformWindow->findChildren<QObject*>(Qt::FindDirectChildrenOnly))
        if (child->inherits("QtWaylandClient::QWaylandShellSurface"))
            QObject::disconnect(qGuiApp, SIGNAL(focusObjectChanged(QObject*)), child, nullptr);
}

}  // namespace

QtActivationFilter::QtActivationFilter() {
    qGuiApp->installEventFilter(this);
    for (QWindow* window : QGuiApplication::allWindows())
        CutOffShellSurfaces(window);
}

QtActivationFilter::~QtActivationFilter() {
    if (qGuiApp)
        qGuiApp->removeEventFilter(this);
}

// A shell surface is made when its window is shown, before it is first exposed.
bool QtActivationFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched->isWindowType())
        CutOffShellSurfaces(static_cast<QWindow*>(watched));
    return false;
}

}  // namespace platform::desktop
