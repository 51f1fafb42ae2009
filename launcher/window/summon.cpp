#include "launcher/window/summon.h"

#include "launcher/window/command_box.h"
#include "launcher/window/launcher_window.h"
#include "platform/desktop/window_activation.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <utility>

namespace launcher {

namespace {

constexpr int LongestWaitMs = 1000;

}  // namespace

QWidget* SummonLauncher(LauncherWindow& window) {
    QWidget* modal = QApplication::activeModalWidget();
    if (window.isVisible())
        window.BringBack();
    QWidget* front = modal ? modal : &window;
    front->raise();
    platform::desktop::ActivateOnRequest(front);
    if (!modal) {
        window.commandBox()->setFocus(Qt::OtherFocusReason);
        window.commandBox()->selectAll();
    }
    return front;
}

void WhenInFront(QWidget* window, std::function<void()> then) {
    if (window->isActiveWindow()) {
        then();
        return;
    }
    // Ends with the first of the two, and with the window.
    auto* watch = new QObject(window);
    auto once = [watch, done = std::make_shared<bool>(false), then = std::move(then)] {
        if (std::exchange(*done, true))
            return;
        then();
        watch->deleteLater();
    };
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, watch, [window, once] {
        if (window->isActiveWindow())
            once();
    });
    QTimer::singleShot(LongestWaitMs, watch, once);
}

}  // namespace launcher
