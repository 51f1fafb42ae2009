#pragma once
// The global key through Portal (to be built): for now it tells that it lends no key.

#include "platform/desktop/global_hotkey.h"
#include "platform/desktop/hotkey_owner.h"

namespace platform::desktop {

class PortalHotkey : public GlobalHotkey {
public:
    explicit PortalHotkey(const HotkeyOwner& owner);
    ~PortalHotkey() override;

    void grab(const KeyCombination& combination, PressHandler onPress, OutcomeHandler told) override;
    void release() override;

private:
    HotkeyOwner owner_;
};

}  // namespace platform::desktop
