#include "launcher/window/summon.h"

#include "launcher/window/command_box.h"
#include "launcher/window/launcher_window.h"
#include "platform/desktop/window_activation.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <utility>

namespace launcher {

namespace {

// The desktop gives the focus within a few milliseconds when it gives it at all.
constexpr int LongestWaitMs = 1500;
constexpr int FocusPollMs = 1;

}  // namespace

QWidget* SummonLauncher(LauncherWindow& window, const platform::desktop::ActivationTokens& tokens) {
    QWidget* modal = QApplication::activeModalWidget();
    if (window.isVisible())
        window.bringBack();
    QWidget* front = modal ? modal : &window;
    platform::desktop::ActivateOnRequest(front, tokens);
    if (!modal) {
        window.commandBox()->setFocus(Qt::OtherFocusReason);
        window.commandBox()->selectAll();
    }
    return front;
}

void WhenInFront(QWidget* window, std::function<void(bool focused)> then) {
    if (platform::desktop::HasDesktopFocus(window)) {
        then(true);
        return;
    }
    // The window manager gives the focus within a few milliseconds; asked again and again
    // until then, or until it is clear that it gives none.
    auto* poll = new QTimer(window);
    poll->setInterval(FocusPollMs);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, window, then = std::move(then), deadline = QDeadlineTimer(LongestWaitMs)] {
                         const bool focused = platform::desktop::HasDesktopFocus(window);
                         if (!focused && !deadline.hasExpired())
                             return;
                         poll->stop();
                         poll->deleteLater();
                         then(focused);
                     });
    poll->start();
}

}  // namespace launcher
