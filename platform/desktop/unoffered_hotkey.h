#pragma once
// A desktop that lends programs no key: every grab is told so.

#include "platform/desktop/global_hotkey.h"

namespace platform::desktop {

class UnofferedHotkey : public GlobalHotkey {
public:
    void grab(const KeyCombination&, PressHandler, OutcomeHandler told) override { told(GrabOutcome::NotOffered); }
    void release() override {}
};

}  // namespace platform::desktop
