#include "launcher/window/summon.h"

#include "launcher/window/command_box.h"
#include "launcher/window/launcher_window.h"
#include "platform/desktop/window_activation.h"

#include <QApplication>

namespace launcher {

platform::desktop::ActivationRequest* SummonLauncher(LauncherWindow& window,
                                                     const platform::desktop::ActivationTokens& tokens,
                                                     QObject* owner) {
    QWidget* modal = QApplication::activeModalWidget();
    if (window.isVisible())
        window.bringBack();
    QWidget* front = modal ? modal : &window;
    platform::desktop::ActivationRequest* request = platform::desktop::ActivateOnRequest(front, tokens, owner);
    if (!modal) {
        window.commandBox()->setFocus(Qt::OtherFocusReason);
        window.commandBox()->selectAll();
    }
    return request;
}

}  // namespace launcher
