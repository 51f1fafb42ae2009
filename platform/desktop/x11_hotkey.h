#pragma once
// The global hotkey on X11: a passive key grab on the root windows, through the display
// connection the program's windows use, whose events reach it through Qt's event filter.

#include "platform/desktop/global_hotkey.h"

#include <QAbstractNativeEventFilter>
#include <QList>

struct xcb_connection_t;

namespace platform::desktop {

class X11Hotkey : public GlobalHotkey, private QAbstractNativeEventFilter {
public:
    X11Hotkey();
    ~X11Hotkey() override;

    GrabOutcome grab(const KeyCombination& combination, std::function<void()> onPress) override;

private:
    struct Grab {
        unsigned root;
        unsigned keycode;
        unsigned modifiers;
    };
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void Release();

    xcb_connection_t* connection_ = nullptr;
    QList<Grab> grabs_;
    unsigned modifiers_ = 0;
    unsigned ignoredModifiers_ = 0;  // Caps Lock and Num Lock: a press counts in any of their states
    std::function<void()> onPress_;
};

}  // namespace platform::desktop
