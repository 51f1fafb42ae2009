#pragma once
// The global hotkey on X11: a passive key grab on the root windows, through the display
// connection the program's windows use, whose events reach it through Qt's event filter.

#include "platform/desktop/global_hotkey.h"

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>

#include <cstdint>

struct xcb_connection_t;

namespace platform::desktop {

// A press runs in its place among the keys typed around it: Qt hands on the keys of one batch
// of display events after everything it has queued, so the press waits for the first key or
// click that came after it (by the display's clock), or for the event loop when none follows.
class X11Hotkey : public QObject, public GlobalHotkey, private QAbstractNativeEventFilter {
public:
    X11Hotkey();
    ~X11Hotkey() override;

    void grab(const KeyCombination& combination, PressHandler onPress, OutcomeHandler told) override;
    void release() override { Release(); }

private:
    struct Grab {
        unsigned root;
        unsigned keycode;
        unsigned modifiers;
    };
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void RunPendingPress();
    GrabOutcome TakeKeys(const KeyCombination& combination, PressHandler onPress);
    void Release();

    xcb_connection_t* connection_ = nullptr;
    QList<Grab> grabs_;
    unsigned modifiers_ = 0;
    unsigned ignoredModifiers_ = 0;  // Caps Lock and Num Lock: a press counts in any of their states
    PressHandler onPress_;
    bool pressPending_ = false;
    uint32_t pressTime_ = 0;  // the display's time of the pending press, in milliseconds
};

}  // namespace platform::desktop
