#include "platform/desktop/window_place.h"

#include "platform/desktop/sway_ipc.h"
#include "platform/desktop/wayland_activation.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace platform::desktop {

namespace {

constexpr int TriesEveryMs = 5;
constexpr int LongestWaitMs = 1000;

// On the first show, moves the window through sway as soon as sway lists it.
class FirstShowPlacer : public QObject {
public:
    // The place is taken now: Qt forgets it once the window is on a Wayland screen.
    explicit FirstShowPlacer(QWidget* window) : QObject(window), window_(window), place_(window->pos()) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        window_->removeEventFilter(this);
        auto* tries = new QTimer(this);
        tries->setInterval(TriesEveryMs);
        connect(tries, &QTimer::timeout, this, [this, deadline = QDeadlineTimer(LongestWaitMs)] {
            if (MoveSwayFrame(window_->windowTitle(), place_) || deadline.hasExpired())
                deleteLater();
        });
        tries->start();
        return false;
    }

private:
    QWidget* window_;
    QPoint place_;
};

}  // namespace

// sway draws its frames on X11 windows too, and tells X11 clients nothing of them.
std::optional<QPoint> WindowPlace(const QWidget* window) {
    if (SwayIpcNamed())
        if (const std::optional<QPoint> place = SwayFramePlace(window->windowTitle()))
            return place;
    if (OnWayland())
        return std::nullopt;
    return window->pos();
}

// sway centres a floating window when it maps it, through XWayland too.
void KeepPlaceWhenShown(QWidget* window) {
    if (SwayIpcNamed())
        new FirstShowPlacer(window);
}

}  // namespace platform::desktop
