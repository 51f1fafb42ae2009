#include "launcher/window/summon.h"

#include "launcher/window/command_box.h"
#include "launcher/window/launcher_window.h"
#include "platform/desktop/window_activation.h"

#include <QApplication>

namespace launcher {

void SummonLauncher(LauncherWindow& window) {
    QWidget* modal = QApplication::activeModalWidget();
    if (window.isVisible())
        window.bringBack();
    QWidget* front = modal ? modal : &window;
    front->raise();
    platform::desktop::ActivateOnRequest(front);
    if (!modal) {
        window.commandBox()->setFocus(Qt::OtherFocusReason);
        window.commandBox()->selectAll();
    }
}

}  // namespace launcher
