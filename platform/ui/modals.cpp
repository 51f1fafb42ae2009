#include "platform/ui/modals.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace platform::ui {

// Once the handler that closed the window has gone on: what it shows at once (the next
// question, a prompt) is active by itself, and asking the desktop for the owner under it
// would take the focus from that box and give it back. A screen reader hears that as the
// box left and entered again, and says of it only its button.
void ActivateOwnerOf(QWidget& closed) {
    QWidget* owner = closed.parentWidget();
    if (!owner)
        return;
    QPointer<QWidget> window = owner->window();
    QTimer::singleShot(0, window, [window] {
        if (!window || !window->isVisible())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != window)
            return;  // a box or a modal window stands over it now
        window->activateWindow();
    });
}

void ActivateOnceShown(QWidget& window) {
    QPointer<QWidget> shown = &window;
    QTimer::singleShot(0, &window, [shown] {
        if (shown && shown->isVisible() && QApplication::activeModalWidget() == shown && !shown->isActiveWindow())
            shown->activateWindow();
    });
}

int ScreenModals::run(QDialog& dialog) {
    ActivateOnceShown(dialog);
    const int result = dialog.exec();
    ActivateOwnerOf(dialog);
    return result;
}

}  // namespace platform::ui
