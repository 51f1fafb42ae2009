#pragma once
// The global key through SwayIpc (to be built): for now it tells that it lends no key.

#include "platform/desktop/global_hotkey.h"
#include "platform/desktop/hotkey_owner.h"

namespace platform::desktop {

class SwayHotkey : public GlobalHotkey {
public:
    explicit SwayHotkey(const HotkeyOwner& owner);
    ~SwayHotkey() override;

    void grab(const KeyCombination& combination, PressHandler onPress, OutcomeHandler told) override;
    void release() override;

private:
    HotkeyOwner owner_;
};

}  // namespace platform::desktop
