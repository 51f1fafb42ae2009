/*
 * Keeps a window's frame within the screens. OnScreenPlace is pure geometry on the rectangles it
 * gets; OnScreensNow feeds it Qt's available areas, and MoveFrameOnScreen applies the answer to a
 * widget. MoveOnScreen corrects the place at once and, for a window not yet visible, leaves a
 * WhenFramed to correct it again on show and on exposure.
 */
#include "platform/desktop/on_screen_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform::desktop {

namespace {

qint64 Area(const QRect& rect) { return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height(); }

// Moves [from, from + length) into [start, start + room) by as little as it takes.
int IntoRange(int from, int length, int start, int room) {
    // With length 400 in a room of 1920 from 0, a start of 1800 becomes min(1800, 1520) = 1520.
    if (length >= room || from < start)
        return start;
    return std::min(from, start + room - length);
}

}  // namespace

QPoint OnScreenPlace(const QRect& frame, const QList<QRect>& screens, qsizetype primary) {
    if (screens.isEmpty())
        return frame.topLeft();
    QRegion covered;
    for (const QRect& screen : screens)
        covered += screen;
    // Measured against all screens together, so a frame lying across two adjoining ones stays put.
    if (QRegion(frame).subtracted(covered).isEmpty())
        return frame.topLeft();

    qsizetype best = -1;
    // With the strict comparison below, best stays -1 when no screen holds any of the frame, and a
    // tie goes to the earlier screen.
    qint64 bestArea = 0;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const qint64 area = Area(frame.intersected(screens[i]));
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    const QRect& screen = screens[best >= 0 ? best : std::clamp<qsizetype>(primary, 0, screens.size() - 1)];
    return {IntoRange(frame.x(), frame.width(), screen.x(), screen.width()),
            IntoRange(frame.y(), frame.height(), screen.y(), screen.height())};
}

QPoint OnScreensNow(const QRect& frame) {
    QList<QRect> screens;
    qsizetype primary = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // The size before the append is the index this screen is about to get.
        if (screen == QGuiApplication::primaryScreen())
            primary = screens.size();
        screens.append(screen->availableGeometry());
    }
    return OnScreenPlace(frame, screens, primary);
}

namespace {

void MoveFrameOnScreen(QWidget* window) {
    const QPoint place = OnScreensNow(QRect(window->pos(), window->frameGeometry().size()));
    if (place != window->pos())
        window->move(place);
}

// The frame's size is known once the desktop has framed the window: on X11 when it is first
// exposed, not before.
class WhenFramed : public QObject {
public:
    // The window is the parent, so a filter whose window is never shown goes with it.
    explicit WhenFramed(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Expose goes to the native window, not to the widget, so the filter moves over to that
        // window once it exists.
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle()) {
            window_->removeEventFilter(this);
            window_->windowHandle()->installEventFilter(this);
            MoveFrameOnScreen(window_);
        } else if (watched != window_ && event->type() == QEvent::Expose && window_->windowHandle()->isExposed()) {
            window_->windowHandle()->removeEventFilter(this);
            MoveFrameOnScreen(window_);
            // Deferred, because this object's own eventFilter is still running.
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void MoveOnScreen(QWidget* window) {
    MoveFrameOnScreen(window);
    if (!window->isVisible())
        new WhenFramed(window);
}

}  // namespace platform::desktop
