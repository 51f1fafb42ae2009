/*
 * Grabs a key combination on the display's root windows and calls a handler when it is pressed.
 * TakeKeys sends the grabs, reads their errors and installs two application filters; grab passes
 * on the outcome before it returns. nativeEventFilter recognises a press and queues
 * RunPendingPress, while eventFilter runs it sooner if a newer key or click is about to be
 * delivered. Both paths share pressPending_, so whichever comes second finds nothing to do.
 * Release undoes the whole setup and also runs before each new grab.
 */
#include "platform/desktop/x11_hotkey.h"

#include "platform/desktop/x11_connection.h"

#include <QCoreApplication>
#include <QInputEvent>
#include <QMetaObject>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

namespace platform::desktop {

namespace {

constexpr unsigned NumLockKeysym = 0xff7f;
// The X error for a key combination that another client has already grabbed.
constexpr uint8_t BadAccess = 10;

struct KeySymbolsDeleter {
    void operator()(xcb_key_symbols_t* symbols) const { xcb_key_symbols_free(symbols); }
};
using KeySymbols = std::unique_ptr<xcb_key_symbols_t, KeySymbolsDeleter>;

// The keycodes that give a key symbol (an X-allocated list ending in XCB_NO_SYMBOL).
QList<xcb_keycode_t> KeycodesOf(xcb_key_symbols_t* symbols, unsigned keysym) {
    QList<xcb_keycode_t> keycodes;
    xcb_keycode_t* list = xcb_key_symbols_get_keycode(symbols, keysym);
    // One symbol can sit on several keys, so all its keycodes are collected. A null list skips the
    // loop and gives an empty result.
    for (xcb_keycode_t* k = list; k && *k != XCB_NO_SYMBOL; ++k)
        keycodes.append(*k);
    std::free(list);
    return keycodes;
}

// The modifier bit the Num Lock key sets in this keyboard mapping (usually Mod2).
unsigned NumLockModifier(xcb_connection_t* connection, xcb_key_symbols_t* symbols) {
    const QList<xcb_keycode_t> numLock = KeycodesOf(symbols, NumLockKeysym);
    xcb_get_modifier_mapping_reply_t* reply =
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr);
    if (!reply)
        return XCB_MOD_MASK_2;
    unsigned mask = 0;
    const xcb_keycode_t* keycodes = xcb_get_modifier_mapping_keycodes(reply);
    // The reply is a flat table with keycodes_per_modifier entries for each of the eight
    // modifiers. With four per modifier, a Num Lock keycode at index 17 belongs to modifier 4, so
    // the mask is 1 << 4 = 16, which is Mod2.
    for (int modifier = 0; modifier < 8 && !mask; ++modifier)
        for (int i = 0; i < reply->keycodes_per_modifier; ++i)
            if (numLock.contains(keycodes[modifier * reply->keycodes_per_modifier + i]))
                mask = 1u << modifier;
    std::free(reply);
    return mask ? mask : unsigned{XCB_MOD_MASK_2};
}

// Keys and clicks from the display: what a press must not be overtaken by.
bool IsKeyOrClick(const QEvent* event) {
    // Events the program makes itself are not spontaneous and must not hurry a press along.
    if (!event->spontaneous())
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return false;
    }
}

// The display's clock wraps after 49 days.
bool IsLater(uint32_t time, uint32_t than) { return static_cast<int32_t>(time - than) > 0; }

QList<xcb_window_t> RootWindows(xcb_connection_t* connection) {
    QList<xcb_window_t> roots;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it))
        roots.append(it.data->root);
    return roots;
}

}  // namespace

X11Hotkey::X11Hotkey() = default;

X11Hotkey::~X11Hotkey() { Release(); }

void X11Hotkey::grab(const KeyCombination& combination, PressHandler onPress, OutcomeHandler told) {
    told(TakeKeys(combination, std::move(onPress)));
}

GrabOutcome X11Hotkey::TakeKeys(const KeyCombination& combination, PressHandler onPress) {
    Release();
    connection_ = DisplayConnection();
    if (!connection_)
        return GrabOutcome::Unavailable;
    KeySymbols symbols(xcb_key_symbols_alloc(connection_));
    const QList<xcb_keycode_t> keycodes = KeycodesOf(symbols.get(), combination.keysym);
    if (keycodes.isEmpty())
        return GrabOutcome::NoSuchKey;
    const unsigned numLock = NumLockModifier(connection_, symbols.get());
    ignoredModifiers_ = XCB_MOD_MASK_LOCK | numLock;
    // A grab matches its modifiers exactly, so each lock state needs its own: one key on one
    // screen takes four grabs. Without them the hotkey would fail whenever Caps Lock or Num Lock
    // is on.
    const unsigned lockStates[] = {0, XCB_MOD_MASK_LOCK, numLock, XCB_MOD_MASK_LOCK | numLock};

    // Not owner events: a press goes to the grab even while a window of ours has the focus.
    QList<xcb_void_cookie_t> cookies;
    for (xcb_window_t root : RootWindows(connection_))
        for (xcb_keycode_t keycode : keycodes)
            for (unsigned locks : lockStates) {
                const unsigned modifiers = combination.modifiers | locks;
                cookies.append(xcb_grab_key_checked(connection_, 0, root, modifiers, keycode,
                                                    XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
                // Noted before the server has answered, so that Release covers it either way;
                // ungrabbing a key this client does not hold has no effect.
                grabs_.append({root, keycode, modifiers});
            }
    bool heldElsewhere = false;
    // All grabs are sent before the first check waits for the server. The loop does not stop at
    // the first error, because each one returned must be freed.
    for (const xcb_void_cookie_t& cookie : cookies)
        if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
            heldElsewhere = heldElsewhere || error->error_code == BadAccess;
            std::free(error);
        }
    // One refused grab gives up the whole set; otherwise the hotkey would work in some lock states
    // and not in others.
    if (heldElsewhere) {
        Release();
        return GrabOutcome::HeldElsewhere;
    }
    modifiers_ = combination.modifiers;
    onPress_ = std::move(onPress);
    QCoreApplication::instance()->installNativeEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
    return GrabOutcome::Grabbed;
}

void X11Hotkey::Release() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app) {
        app->removeNativeEventFilter(this);
        app->removeEventFilter(this);
    }
    // Also runs with no grabs held, as on the first TakeKeys and in the destructor after a failed
    // one.
    if (connection_ && app) {  // the connection lives as long as the application
        for (const Grab& g : grabs_)
            xcb_ungrab_key(connection_, g.keycode, g.root, g.modifiers);
        xcb_flush(connection_);
    }
    grabs_.clear();
    onPress_ = nullptr;
    // A RunPendingPress still in the queue then returns without calling anything.
    pressPending_ = false;
}

bool X11Hotkey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
    // Keeps the eight modifier bits, dropping the mouse buttons above them, and then the locks.
    // Control with Num Lock on Mod2 is 0x14; without the ignored 0x12 that leaves 0x04, plain
    // Control.
    const unsigned modifiers = press->state & 0xff & ~ignoredModifiers_;
    for (const Grab& g : grabs_)
        if (g.root == press->event && g.keycode == press->detail && modifiers == modifiers_) {
            // Outside the event filter, once Qt has handled the event.
            if (!pressPending_)
                QMetaObject::invokeMethod(this, &X11Hotkey::RunPendingPress, Qt::QueuedConnection);
            // Further presses before the queued call runs are merged into it, and pressTime_ moves
            // to the latest.
            pressPending_ = true;
            pressTime_ = press->time;
            break;
        }
    return false;  // Qt finds no window of its own for it
}

bool X11Hotkey::eventFilter(QObject*, QEvent* event) {
    // The cast holds because IsKeyOrClick lets through only key and mouse button events. The
    // signed difference survives the clock's wrap: 5 against 0xfffffff0 gives 21, so 5 is later.
    // An equal time is not later. The handler thus runs before the newer event reaches its target.
    if (pressPending_ && IsKeyOrClick(event) &&
        IsLater(static_cast<uint32_t>(static_cast<QInputEvent*>(event)->timestamp()), pressTime_))
        RunPendingPress();
    return false;
}

void X11Hotkey::RunPendingPress() {
    if (!pressPending_)
        return;
    // Cleared before the handler is called, so that events it processes itself cannot run the same
    // press again.
    pressPending_ = false;
    if (onPress_)
        onPress_({});  // a grab's press brings no startup ID
}

}  // namespace platform::desktop
