#pragma once
// Our own objects on the Wayland connection of Qt's platform plugin: the activation global,
// the seat, and a keyboard of our own whose enter and leave events tell where the keyboard
// focus is. They live on Qt's default queue, so Qt's event thread is the connection's only
// reader and Qt dispatches their events on the windows' thread; nothing here ever reads the
// connection or waits on it. Destroyed before Qt's connection goes (DesktopSession).

#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <string>

struct wl_array;
struct wl_callback;
struct wl_display;
struct wl_keyboard;
struct wl_registry;
struct wl_seat;
struct wl_surface;
struct xdg_activation_v1;
struct xdg_activation_token_v1;

namespace platform::desktop {

class WaylandBinding : public QObject {
    Q_OBJECT
public:
    // How long a token request waits for the compositor's `done`: a start or an activation
    // then goes on without one.
    static constexpr int TokenFallbackMs = 1000;

    explicit WaylandBinding(wl_display* display);
    ~WaylandBinding() override;
    WaylandBinding(const WaylandBinding&) = delete;
    WaylandBinding& operator=(const WaylandBinding&) = delete;

    // The binding of the program's connection while one exists (null off Wayland).
    static WaylandBinding* current();

    // Runs `then` once the compositor has told its globals (at once when it has).
    void whenReady(QObject* context, std::function<void()> then);
    bool hasActivation() const { return activation_ != nullptr; }

    // Asks for the surface's activation, with the token; false when it could not be sent.
    bool activate(const std::string& token, wl_surface* surface);
    // Asks for a token, with the serial of the user's latest input when given; `then` gets
    // it on `done`, or an empty one at the fallback or when the request cannot be made. Always
    // called once, never inside Qt's dispatch; not at all once `context` is gone.
    void requestToken(wl_surface* surface, std::uint32_t serial, QObject* context,
                      std::function<void(const std::string& token)> then);
    // Runs `then` once the compositor has handled every request sent before this call, and
    // we have seen every event it sent until then.
    void afterRoundTrip(QObject* context, std::function<void()> then);

    // The surface our keyboard last entered and has not left, as of the latest event.
    wl_surface* keyboardFocus() const { return keyboardFocus_; }

signals:
    // Our keyboard entered or left a surface (queued: emitted outside Qt's dispatch).
    void keyboardFocusChanged();

private:
    struct Pending;
    static void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                         std::uint32_t version);
    static void OnCapabilities(void* data, wl_seat* seat, std::uint32_t capabilities);
    static void OnEnter(void* data, wl_keyboard*, std::uint32_t, wl_surface* surface, wl_array*);
    static void OnLeave(void* data, wl_keyboard*, std::uint32_t, wl_surface* surface);
    bool Flush();
    bool Broken() const;
    void Finish(Pending* pending, const std::string& token);

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    xdg_activation_v1* activation_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    std::uint32_t seatVersion_ = 0;
    wl_surface* keyboardFocus_ = nullptr;
    bool ready_ = false;
    QList<Pending*> pending_;
};

}  // namespace platform::desktop
