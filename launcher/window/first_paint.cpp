#include "launcher/window/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace launcher {

namespace {

// Lets the paint finish (the event goes on to the window), then runs the work.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> then) : QObject(&window), then_(std::move(then)) {
        window.installEventFilter(this);
        // A desktop that never asks for the window to be drawn does not hold the work back.
        QTimer::singleShot(LongestWaitMs, this, &FirstPaintWatch::Run);
    }

private:
    static constexpr int LongestWaitMs = 1000;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, &FirstPaintWatch::Run);
        }
        return false;
    }

    void Run() {
        if (!then_)
            return;
        parent()->removeEventFilter(this);
        std::exchange(then_, nullptr)();
        deleteLater();
    }

    std::function<void()> then_;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> then) {
    if (!window.isVisible()) {
        QTimer::singleShot(0, &window, std::move(then));
        return;
    }
    new FirstPaintWatch(window, std::move(then));
}

}  // namespace launcher
