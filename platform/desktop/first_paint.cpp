#include "platform/desktop/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace platform::desktop {

namespace {

constexpr int LongestWaitMs = 500;

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then)) {
        QWindow* handle = window->windowHandle();
        if (!handle || handle->isExposed()) {
            Run();
            return;
        }
        handle->installEventFilter(this);
        QTimer::singleShot(LongestWaitMs, this, &FirstPaintWatch::Run);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt paints the window while it handles its expose: the work comes after that.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, &FirstPaintWatch::Run);
        }
        return false;
    }

private:
    void Run() {
        if (!then_)
            return;
        // Taken first: the work may end the window, and this with it.
        std::function<void()> then = std::exchange(then_, {});
        deleteLater();
        then();
    }

    std::function<void()> then_;
};

}  // namespace

void AfterFirstPaint(QWidget* window, std::function<void()> then) { new FirstPaintWatch(window, std::move(then)); }

}  // namespace platform::desktop
