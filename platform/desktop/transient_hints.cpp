#include "platform/desktop/transient_hints.h"

#include "platform/desktop/x11_connection.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform::desktop {

TransientHints::TransientHints(QObject* parent) : QObject(parent) {
    if (DisplayConnection())
        QCoreApplication::instance()->installEventFilter(this);
}

// The show event comes before the window is mapped, while its hints can still change. A
// dialog with no owner on screen is shown as a window of its own, without the hint.
bool TransientHints::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWindow* window = widget->isWindow() ? widget->windowHandle() : nullptr;
    if (!window || window->type() != Qt::Dialog)
        return false;
    const QWindow* owner = window->transientParent();
    if (owner && owner->isVisible())
        return false;
    window->setTransientParent(nullptr);
    window->setFlags((window->flags() & ~Qt::WindowType_Mask) | Qt::Window);
    return false;
}

}  // namespace platform::desktop
