#include "platform/desktop/wayland_activation.h"

#include "platform/desktop/native_resources.h"
#include "platform/desktop/wayland_binding.h"
#include "platform/desktop/wayland_display_probe.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <wayland-client.h>

namespace platform::desktop {

namespace {

Q_LOGGING_CATEGORY(Activation, "velmo.activation", QtWarningMsg)

wl_surface* SurfaceOf(QWindow* window) { return static_cast<wl_surface*>(WindowResource("surface", window)); }
std::uint32_t LatestInputSerial() {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(IntegrationResource("serial")));
}

// A caller's token that a compositor does not know brings no focus: unless the window has it
// this long after the request, one more ask goes with a token of our own surface.
constexpr int SecondAskAfterMs = 150;

class WaylandActivationRequest : public ActivationRequest {
public:
    WaylandActivationRequest(QWindow* window, const ActivationTokens& tokens, WaylandBinding& binding,
                             QObject* parent)
        : ActivationRequest(parent), window_(window), binding_(binding) {
        connect(&binding_, &WaylandBinding::keyboardFocusChanged, this, &WaylandActivationRequest::Check);
        const std::string token = !tokens.wayland.empty() ? tokens.wayland : tokens.startupId;
        const char* source = !tokens.wayland.empty() ? "XDG_ACTIVATION_TOKEN" : "DESKTOP_STARTUP_ID";
        binding_.whenReady(this, [this, token, source] { Start(token, source); });
    }

private:
    void Start(const std::string& token, const char* source) {
        if (token.empty()) {
            AskWithOwnToken();
            return;
        }
        Send(token, source);
        QTimer::singleShot(SecondAskAfterMs, this, [this] {
            if (!enteredSinceRequest_)
                AskWithOwnToken();
        });
    }

    // A token of the surface alone: our latest input is older than the focus the user gave
    // another window since, and compositors refuse a token of a stale serial.
    void AskWithOwnToken() {
        binding_.requestToken(SurfaceOf(window_), 0, this, [this](const std::string& token) {
            // None once the focus came (and maybe went to a window the user chose since).
            if (!enteredSinceRequest_ && !token.empty())
                Send(token, "our own surface");
            else if (!asked_)
                WatchWithoutAsking();
        });
    }

    void Send(const std::string& token, const char* source) {
        qCInfo(Activation, "activating with the token of %s", source);
        asked_ = binding_.activate(token, SurfaceOf(window_)) || asked_;
        WatchWithoutAsking();
    }

    // The keyboard's state counts once every event sent before the request was seen.
    void WatchWithoutAsking() {
        binding_.afterRoundTrip(this, [this] {
            synced_ = true;
            Check();
        });
    }

    void Check() {
        wl_surface* surface = window_ ? SurfaceOf(window_) : nullptr;
        const bool onUs = surface && binding_.keyboardFocus() == surface;
        if (onUs && (asked_ || synced_))
            enteredSinceRequest_ = true;
        if (onUs && synced_)
            ReportFocused();
    }

    QPointer<QWindow> window_;
    WaylandBinding& binding_;
    bool asked_ = false;
    bool synced_ = false;
    bool enteredSinceRequest_ = false;
};

}  // namespace

bool WaylandDisplayOpens() { return WaylandDisplayAtStart().opens; }

bool OnWayland() { return qGuiApp && QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

wl_display* QtWaylandDisplay() {
    return OnWayland() ? static_cast<wl_display*>(IntegrationResource("wl_display")) : nullptr;
}

ActivationRequest* ActivateOnWayland(QWindow* window, const ActivationTokens& tokens, QObject* parent) {
    WaylandBinding* binding = WaylandBinding::current();
    if (!binding || !window)
        return nullptr;
    return new WaylandActivationRequest(window, tokens, *binding, parent);
}

void RequestWaylandStartTokens(QWindow* window, std::function<void(const ActivationTokens&)> then) {
    WaylandBinding* binding = WaylandBinding::current();
    const std::uint32_t serial = LatestInputSerial();
    if (!binding || serial == 0) {
        then({});
        return;
    }
    binding->whenReady(binding, [binding, window = QPointer<QWindow>(window), serial, then = std::move(then)] {
        binding->requestToken(window ? SurfaceOf(window) : nullptr, serial, binding, [then](const std::string& token) {
            qCInfo(Activation, "a start gets %s", token.empty() ? "no token" : "a fresh token");
            // Toolkits that know only the startup ID take the compositor's token from there.
            then({token, token});
        });
    });
}

}  // namespace platform::desktop
