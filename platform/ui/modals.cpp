/*
 * Runs a dialog until it closes, then activates the window that owns it if its parent is still
 * visible.
 */
#include "platform/ui/modals.h"

#include <QDialog>

namespace platform::ui {

void ActivateOwnerOf(QWidget& closed) {
    QWidget* owner = closed.parentWidget();
    if (owner && owner->isVisible())
        owner->window()->activateWindow();
}

int ScreenModals::run(QDialog& dialog) {
    const int result = dialog.exec();
    ActivateOwnerOf(dialog);
    return result;
}

}  // namespace platform::ui
