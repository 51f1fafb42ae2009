/*
 * Keeps a second set of objects on a shared Wayland connection and turns the compositor's replies
 * into callbacks run from Qt's event loop. The constructor asks for the registry, then for a round
 * trip; its answer sets ready_ and lets go those held in whenReady. A wait is a heap-allocated
 * Pending listed in pending_, normally ended by Finish, which releases its protocol objects and
 * queues its callback; the destructor settles what is left. Focus takes another path: seat
 * capabilities yield a keyboard, whose enter and leave events set keyboardFocus_ and queue a
 * signal.
 */
#include "platform/desktop/wayland_binding.h"

#include "xdg-activation-v1-client-protocol.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace platform::desktop {

namespace {

Q_LOGGING_CATEGORY(Binding, "velmo.activation", QtWarningMsg)

WaylandBinding* Current = nullptr;

// wl_keyboard.repeat_info came with version 4, wl_seat.release with 5.
constexpr std::uint32_t SeatVersionWanted = 5;

void Ignore() {}

}  // namespace

// One answer we wait for: a token's `done`, a round trip's `done`, or the globals.
struct WaylandBinding::Pending {
    explicit Pending(WaylandBinding* binding) : owner(binding) {}
    // libwayland hands a listener one void pointer, so the wait itself carries the binding whose
    // Finish must end it.
    WaylandBinding* owner;
    // While token and callback are both null, the wait is for the globals; the constructor picks
    // out whenReady's entries by that.
    xdg_activation_token_v1* token = nullptr;
    wl_callback* callback = nullptr;
    QPointer<QObject> context;
    std::function<void(const std::string&)> then;
    QTimer* fallback = nullptr;
};

WaylandBinding::WaylandBinding(wl_display* display) : display_(display) {
    Current = this;
    registry_ = display_ ? wl_display_get_registry(display_) : nullptr;
    if (!registry_) {
        qCWarning(Binding, "no registry on the Wayland connection");
        return;
    }
    static const wl_registry_listener registryListener{&WaylandBinding::OnGlobal,
                                                       [](void*, wl_registry*, std::uint32_t) {}};
    wl_registry_add_listener(registry_, &registryListener, this);
    // The globals come before the answer to a round trip sent after the registry request.
    afterRoundTrip(this, [this] {
        ready_ = true;
        if (!activation_)
            qCInfo(Binding, "the compositor has no xdg_activation_v1");
        // Finish removes from pending_, so the loop walks a copy. Its pointers stay valid because
        // Finish only queues callbacks, and none can end another wait during the loop.
        const QList<Pending*> waiting = pending_;
        for (Pending* pending : waiting)
            if (!pending->token && !pending->callback)
                Finish(pending, {});
    });
    // A connection that cannot take the round trip answers nothing: nobody waits for it.
    ready_ = pending_.isEmpty();
}

WaylandBinding::~WaylandBinding() {
    // A binding made later has replaced Current and must stay reachable when this one goes.
    if (Current == this)
        Current = nullptr;
    // A start that waits for its token goes on without one; nothing else is answered.
    for (Pending* pending : std::exchange(pending_, {})) {
        if (pending->token)
            xdg_activation_token_v1_destroy(pending->token);
        if (pending->callback)
            wl_callback_destroy(pending->callback);
        // Called directly, not queued: where the context is this binding, a queued call would be
        // discarded along with it.
        if (pending->token && pending->context && pending->then)
            pending->then({});
        delete pending;
    }
    // The keyboard shares the seat's version and has a release request from version 3. With a seat
    // of version 4 the keyboard is released but the seat is just destroyed on our side, since
    // sending a request the version lacks is a protocol error.
    if (keyboard_)
        seatVersion_ >= 3 ? wl_keyboard_release(keyboard_) : wl_keyboard_destroy(keyboard_);
    if (seat_)
        seatVersion_ >= 5 ? wl_seat_release(seat_) : wl_seat_destroy(seat_);
    if (activation_)
        xdg_activation_v1_destroy(activation_);
    if (registry_)
        wl_registry_destroy(registry_);
    // The requests above are only buffered until a flush, and Qt's loop may not run again to do
    // it.
    if (display_)
        wl_display_flush(display_);
}

WaylandBinding* WaylandBinding::current() { return Current; }

void WaylandBinding::OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                              std::uint32_t version) {
    auto* self = static_cast<WaylandBinding*>(data);
    // The first seat announced is kept and further ones are ignored, so focus held by another
    // seat's keyboard goes unseen.
    if (!self->activation_ && std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        self->activation_ = static_cast<xdg_activation_v1*>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    } else if (!self->seat_ && std::strcmp(interface, wl_seat_interface.name) == 0) {
        // Our own binding of the seat Qt's input comes from: its capabilities say whether
        // it has a keyboard to ask for (asking one that never had one is a protocol error).
        self->seatVersion_ = std::min(version, SeatVersionWanted);
        // A seat offered at version 9 is bound at 5, one offered at 2 stays at 2.
        self->seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, self->seatVersion_));
        static const wl_seat_listener seatListener{&WaylandBinding::OnCapabilities,
                                                   [](void*, wl_seat*, const char*) {}};
        if (self->seat_)
            wl_seat_add_listener(self->seat_, &seatListener, self);
    }
}

void WaylandBinding::OnCapabilities(void* data, wl_seat* seat, std::uint32_t capabilities) {
    auto* self = static_cast<WaylandBinding*>(data);
    const bool hasKeyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
    if (hasKeyboard && !self->keyboard_) {
        self->keyboard_ = wl_seat_get_keyboard(seat);
        // The keymap's file descriptor belongs to us on arrival, so it is closed unread; otherwise
        // each keymap would leak one. Unwanted events still need a handler, because libwayland
        // aborts on an event whose slot is null. The struct is static since libwayland keeps its
        // address, not a copy.
        static const wl_keyboard_listener keyboardListener{
            [](void*, wl_keyboard*, std::uint32_t, std::int32_t fd, std::uint32_t) { ::close(fd); },
            &WaylandBinding::OnEnter,
            &WaylandBinding::OnLeave,
            [](void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) { Ignore(); },
            [](void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {
                Ignore();
            },
            [](void*, wl_keyboard*, std::int32_t, std::int32_t) { Ignore(); }};
        if (self->keyboard_)
            wl_keyboard_add_listener(self->keyboard_, &keyboardListener, self);
    } else if (!hasKeyboard && self->keyboard_) {
        self->seatVersion_ >= 3 ? wl_keyboard_release(self->keyboard_) : wl_keyboard_destroy(self->keyboard_);
        self->keyboard_ = nullptr;
        // With the keyboard given up, no leave event will reach OnLeave to clear the focus.
        self->keyboardFocus_ = nullptr;
        QMetaObject::invokeMethod(self, &WaylandBinding::keyboardFocusChanged, Qt::QueuedConnection);
    }
}

void WaylandBinding::OnEnter(void* data, wl_keyboard*, std::uint32_t, wl_surface* surface, wl_array*) {
    auto* self = static_cast<WaylandBinding*>(data);
    self->keyboardFocus_ = surface;
    QMetaObject::invokeMethod(self, &WaylandBinding::keyboardFocusChanged, Qt::QueuedConnection);
}

void WaylandBinding::OnLeave(void* data, wl_keyboard*, std::uint32_t, wl_surface* surface) {
    auto* self = static_cast<WaylandBinding*>(data);
    // A leave for a surface other than the recorded one must not wipe the newer focus. The surface
    // is null when it was destroyed on our side before the event was dispatched.
    if (self->keyboardFocus_ == surface || !surface)
        self->keyboardFocus_ = nullptr;
    QMetaObject::invokeMethod(self, &WaylandBinding::keyboardFocusChanged, Qt::QueuedConnection);
}

bool WaylandBinding::Broken() const { return !display_ || wl_display_get_error(display_) != 0; }

// Qt flushes before its event loop sleeps; a full socket (EAGAIN) is left to that.
bool WaylandBinding::Flush() { return wl_display_flush(display_) >= 0 || errno == EAGAIN; }

// Even when ready, the callback goes through Finish and so runs after the caller has returned.
// Without a registry it runs too, and later requests then fail on the missing activation global.
void WaylandBinding::whenReady(QObject* context, std::function<void()> then) {
    auto* pending = new Pending(this);
    pending->context = context;
    pending->then = [then = std::move(then)](const std::string&) { then(); };
    pending_.append(pending);
    if (ready_ || !registry_)
        Finish(pending, {});
}

// True means the request was handed to the connection, not that the compositor granted the focus.
bool WaylandBinding::activate(const std::string& token, wl_surface* surface) {
    if (!activation_ || !surface || token.empty() || Broken())
        return false;
    xdg_activation_v1_activate(activation_, token.c_str(), surface);
    return Flush();
}

void WaylandBinding::requestToken(wl_surface* surface, std::uint32_t serial, QObject* context,
                                  std::function<void(const std::string& token)> then) {
    auto* pending = new Pending(this);
    pending->context = context;
    pending->then = std::move(then);
    // Listed before anything can fail, because Finish ignores a wait that is not in pending_.
    pending_.append(pending);
    pending->token = activation_ && !Broken() ? xdg_activation_v1_get_activation_token(activation_) : nullptr;
    if (!pending->token) {
        Finish(pending, {});
        return;
    }
    static const xdg_activation_token_v1_listener listener{[](void* data, xdg_activation_token_v1*, const char* token) {
        auto* pending = static_cast<Pending*>(data);
        pending->owner->Finish(pending, token ? token : "");
    }};
    xdg_activation_token_v1_add_listener(pending->token, &listener, pending);
    // Serial 0 means no input to cite. Serial and surface must both be set before the commit,
    // which ends the token's setup.
    if (seat_ && serial != 0)
        xdg_activation_token_v1_set_serial(pending->token, serial, seat_);
    if (surface)
        xdg_activation_token_v1_set_surface(pending->token, surface);
    xdg_activation_token_v1_commit(pending->token);
    if (!Flush()) {
        Finish(pending, {});
        return;
    }
    pending->fallback = new QTimer(this);
    pending->fallback->setSingleShot(true);
    // Whichever comes first, `done` or the timer, Finish destroys the token object and stops the
    // timer, so the other never uses the deleted wait.
    connect(pending->fallback, &QTimer::timeout, this, [this, pending] {
        qCInfo(Binding, "no token came within %d ms", TokenFallbackMs);
        Finish(pending, {});
    });
    pending->fallback->start(TokenFallbackMs);
}

// If the sync cannot be sent, `then` is dropped uncalled, unlike requestToken, which answers with
// an empty token. The constructor relies on this: an empty pending_ tells it that no answer will
// come.
void WaylandBinding::afterRoundTrip(QObject* context, std::function<void()> then) {
    auto* pending = new Pending(this);
    pending->context = context;
    pending->then = [then = std::move(then)](const std::string&) { then(); };
    pending_.append(pending);
    pending->callback = !Broken() ? wl_display_sync(display_) : nullptr;
    if (!pending->callback) {
        // A broken connection answers nothing more: nobody waits for it.
        pending_.removeOne(pending);
        delete pending;
        return;
    }
    static const wl_callback_listener listener{[](void* data, wl_callback*, std::uint32_t) {
        auto* pending = static_cast<Pending*>(data);
        pending->owner->Finish(pending, {});
    }};
    wl_callback_add_listener(pending->callback, &listener, pending);
    Flush();
}

// Ends the wait and hands the answer on from the event loop, outside Qt's dispatch.
void WaylandBinding::Finish(Pending* pending, const std::string& token) {
    // Makes ending a wait a one-time act: the pointer is compared, not followed, until it is known
    // to be listed.
    if (!pending_.removeOne(pending))
        return;
    if (pending->token)
        xdg_activation_token_v1_destroy(pending->token);
    if (pending->callback)
        wl_callback_destroy(pending->callback);
    if (pending->fallback) {
        pending->fallback->stop();
        pending->fallback->deleteLater();
    }
    // The callback and a copy of the token move into the queued call, so the wait can be deleted
    // right away. The context is checked now and again on delivery, as it may be destroyed in
    // between.
    if (pending->context && pending->then)
        QMetaObject::invokeMethod(
            pending->context.data(),
            [then = std::move(pending->then), token, context = pending->context] {
                if (context)
                    then(token);
            },
            Qt::QueuedConnection);
    delete pending;
}

}  // namespace platform::desktop
