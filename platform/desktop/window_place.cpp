#include "platform/desktop/window_place.h"

#include "platform/desktop/on_screen_place.h"
#include "platform/desktop/sway_ipc.h"
#include "platform/desktop/wayland_activation.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform::desktop {

namespace {

// sway maps a window within a frame or two; a window not seen by then is left where sway put it.
constexpr int LongestWaitMs = 3000;

std::optional<QPoint> PlaceQtKnows(const QWidget* window) {
    if (OnWayland())
        return std::nullopt;
    return window->pos();
}

// Moves the window through sway when sway first tells of it: the window events "new" and
// "focus", or the tree read once the subscription holds (the window may be mapped by then).
class FirstShowPlacer : public QObject {
public:
    // The place is taken now: Qt forgets it once the window is on a Wayland screen.
    FirstShowPlacer(QWidget* window, SwayIpc& sway) : QObject(window), window_(window), place_(window->pos()), sway_(sway) {
        connect(&sway, &SwayIpc::eventArrived, this, &FirstShowPlacer::Heard);
        sway.subscribe({QStringLiteral("window")}, [self = QPointer(this)](bool subscribed) {
            if (self && subscribed)
                self->ReadTree();
        });
        QTimer::singleShot(LongestWaitMs, this, [this] { deleteLater(); });
    }
    ~FirstShowPlacer() override { sway_.unsubscribe({QStringLiteral("window")}); }

private:
    void Heard(std::uint32_t type, const QJsonObject& event) {
        const QString change = event.value(QLatin1String("change")).toString();
        if (type != sway_event::Window || (change != QLatin1String("new") && change != QLatin1String("focus")))
            return;
        if (auto window = FindOwnSwayWindow(event.value(QLatin1String("container")).toObject(), window_->windowTitle()))
            Move(*window);
    }
    void ReadTree() {
        sway_.ask(sway_message::GetTree, {}, [self = QPointer(this)](std::optional<QJsonDocument> tree) {
            if (!self || !tree)
                return;
            if (auto window = FindOwnSwayWindow(tree->object(), self->window_->windowTitle()))
                self->Move(*window);
        });
    }
    void Move(const SwayWindow& window) {
        if (moving_)
            return;
        moving_ = true;
        // Whole on screen with sway's own frame, which Qt does not know.
        const QPoint shown = OnScreensNow(QRect(place_, window.frameSize));
        sway_.runCommand(SwayMoveCommand(window.id, shown), [self = QPointer(this)](bool moved) {
            if (!self)
                return;
            self->moving_ = false;
            if (moved) {
                self->disconnect(&self->sway_);
                self->deleteLater();
            }
        });
    }

    QWidget* window_;
    QPoint place_;
    SwayIpc& sway_;  // the session's client, which outlives every window
    bool moving_ = false;
};

}  // namespace

// sway draws its frames on X11 windows too, and tells X11 clients nothing of them.
void WhenPlaceKnown(QWidget* window, std::function<void(std::optional<QPoint>)> then) {
    SwayIpc* sway = SwayIpc::session();
    if (!sway) {
        then(PlaceQtKnows(window));
        return;
    }
    sway->ask(sway_message::GetTree, {},
              [window = QPointer(window), then = std::move(then)](std::optional<QJsonDocument> tree) {
                  if (!window)
                      return;
                  if (tree)
                      if (auto own = FindOwnSwayWindow(tree->object(), window->windowTitle())) {
                          then(own->framePlace);
                          return;
                      }
                  then(PlaceQtKnows(window));
              });
}

// sway centres a floating window when it maps it, through XWayland too.
void KeepPlaceWhenShown(QWidget* window) {
    if (SwayIpc* sway = SwayIpc::session())
        new FirstShowPlacer(window, *sway);
}

}  // namespace platform::desktop
