#include "platform/desktop/wayland_activation.h"

#include "platform/desktop/native_resources.h"
#include "platform/desktop/wayland_display_probe.h"

#include "xdg-activation-v1-client-protocol.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QWindow>

#include <wayland-client.h>

#include <cerrno>
#include <cstring>

#include <sys/epoll.h>
#include <unistd.h>

namespace platform::desktop {

namespace {

Q_LOGGING_CATEGORY(Activation, "velmo.activation", QtWarningMsg)

using Clock = std::chrono::steady_clock;

// Whether the descriptor has something to read before the deadline. Through epoll: poll on a
// single descriptor is a call the compiler proves safe and leaves unfortified, and as the setup
// program's only call of that kind it would make Debian's package checks count the program as
// built without fortified functions.
bool ReadableBefore(int fd, Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return false;
    const int waiter = ::epoll_create1(EPOLL_CLOEXEC);
    if (waiter < 0)
        return false;
    epoll_event event{};
    event.events = EPOLLIN;
    const bool readable = ::epoll_ctl(waiter, EPOLL_CTL_ADD, fd, &event) == 0 &&
                          ::epoll_wait(waiter, &event, 1, static_cast<int>(left)) > 0;
    ::close(waiter);
    return readable;
}

// Our own binding of the activation global on Qt's connection, with a queue of its own so
// that waiting for a token dispatches nothing of Qt's.
class ActivationGlobal {
public:
    static ActivationGlobal* on(wl_display* display) {
        static ActivationGlobal global(display);
        return global.display_ == display && global.activation_ ? &global : nullptr;
    }

    void activate(const std::string& token, wl_surface* surface) {
        xdg_activation_v1_activate(activation_, token.c_str(), surface);
        wl_display_flush(display_);
    }

    std::string token(wl_surface* surface, wl_seat* seat, std::uint32_t serial, Clock::time_point deadline) {
        struct Done {
            std::string token;
            bool arrived = false;
        } done;
        static const xdg_activation_token_v1_listener listener{
            [](void* data, xdg_activation_token_v1*, const char* token) {
                auto* got = static_cast<Done*>(data);
                got->token = token;
                got->arrived = true;
            }};
        xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation_);
        xdg_activation_token_v1_add_listener(request, &listener, &done);
        if (seat && serial != 0)
            xdg_activation_token_v1_set_serial(request, serial, seat);
        if (surface)
            xdg_activation_token_v1_set_surface(request, surface);
        xdg_activation_token_v1_commit(request);
        wl_display_flush(display_);
        while (!done.arrived && DispatchUntil(deadline)) {
        }
        xdg_activation_token_v1_destroy(request);
        wl_display_flush(display_);
        return done.token;
    }

private:
    explicit ActivationGlobal(wl_display* display) : display_(display), queue_(wl_display_create_queue(display)) {
        auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue_);
        wl_registry* registry = wl_display_get_registry(wrapper);
        wl_proxy_wrapper_destroy(wrapper);
        static const wl_registry_listener listener{
            [](void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
                auto* self = static_cast<ActivationGlobal*>(data);
                if (!self->activation_ && std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
                    self->activation_ = static_cast<xdg_activation_v1*>(
                        wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
            },
            [](void*, wl_registry*, std::uint32_t) {}};
        wl_registry_add_listener(registry, &listener, this);
        wl_display_roundtrip_queue(display_, queue_);
        wl_registry_destroy(registry);
        if (!activation_)
            qCInfo(Activation, "the compositor has no xdg_activation_v1");
    }

    // Reads and dispatches our queue's events once, waiting until the deadline at most.
    bool DispatchUntil(Clock::time_point deadline) {
        if (wl_display_dispatch_queue_pending(display_, queue_) > 0)
            return true;
        while (wl_display_prepare_read_queue(display_, queue_) != 0)
            wl_display_dispatch_queue_pending(display_, queue_);
        wl_display_flush(display_);
        if (!ReadableBefore(wl_display_get_fd(display_), deadline)) {
            wl_display_cancel_read(display_);
            return false;
        }
        if (wl_display_read_events(display_) != 0)
            return false;
        wl_display_dispatch_queue_pending(display_, queue_);
        return true;
    }

    wl_display* display_;
    wl_event_queue* queue_;
    xdg_activation_v1* activation_ = nullptr;
};

wl_display* QtDisplay() { return static_cast<wl_display*>(IntegrationResource("wl_display")); }
wl_surface* SurfaceOf(QWindow* window) { return static_cast<wl_surface*>(WindowResource("surface", window)); }
std::uint32_t LatestInputSerial() {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(IntegrationResource("serial")));
}

// A token of the surface alone, for its own activation: our latest input is older than the
// focus the user gave another window since, and compositors refuse a token of a stale
// serial; without one, the compositor's own rule decides.
std::string OwnToken(ActivationGlobal& global, wl_surface* surface) {
    return global.token(surface, nullptr, 0, Clock::now() + std::chrono::milliseconds(50));
}

// A caller's token may be none the compositor knows (an X11 program hands on its X11 startup
// ID): unless the window has the focus soon, it asks once more with a token of its own
// surface, which such a compositor's rule may grant.
constexpr std::chrono::milliseconds SecondAskAfter(150);

void AskAgainUnlessFocused(QWindow* window) {
    QTimer::singleShot(SecondAskAfter, window, [window] {
        wl_display* display = QtDisplay();
        wl_surface* surface = SurfaceOf(window);
        ActivationGlobal* global = display ? ActivationGlobal::on(display) : nullptr;
        if (window->isActive() || !surface || !global)
            return;
        const std::string token = OwnToken(*global, surface);
        qCInfo(Activation, "no focus with the caller's token: activating with our own surface's");
        if (!token.empty())
            global->activate(token, surface);
    });
}

}  // namespace

bool WaylandDisplayOpens() { return WaylandDisplayAtStart().opens; }

bool OnWayland() { return qGuiApp && QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void ActivateOnWayland(QWindow* window, const ActivationTokens& tokens) {
    wl_display* display = QtDisplay();
    wl_surface* surface = SurfaceOf(window);
    ActivationGlobal* global = display ? ActivationGlobal::on(display) : nullptr;
    if (!global || !surface) {
        window->requestActivate();
        return;
    }
    std::string token = !tokens.wayland.empty() ? tokens.wayland : tokens.startupId;
    const bool callers = !token.empty();
    const char* source = !tokens.wayland.empty() ? "XDG_ACTIVATION_TOKEN" : "DESKTOP_STARTUP_ID";
    if (!callers) {
        token = OwnToken(*global, surface);
        source = "our own surface";
    }
    qCInfo(Activation, "activating with the token of %s", source);
    if (!token.empty())
        global->activate(token, surface);
    if (callers)
        AskAgainUnlessFocused(window);
}

ActivationTokens WaylandStartTokens(QWindow* window, std::chrono::milliseconds patience) {
    wl_display* display = QtDisplay();
    ActivationGlobal* global = display ? ActivationGlobal::on(display) : nullptr;
    const std::uint32_t serial = LatestInputSerial();
    auto* seat = static_cast<wl_seat*>(IntegrationResource("wl_seat"));
    if (!global || serial == 0 || !seat)
        return {};
    const std::string token = global->token(SurfaceOf(window), seat, serial, Clock::now() + patience);
    qCInfo(Activation, "a start gets %s", token.empty() ? "no token (none came in time)" : "a fresh token");
    // Toolkits that know only the startup ID take the compositor's token from there.
    return {token, token};
}

}  // namespace platform::desktop
