#pragma once
// The global key on GNOME (on Wayland): the launcher's own custom keyboard shortcut in
// GNOME's settings, which GNOME's settings daemon fires by starting the summon command. One
// entry per prefix, at a path named by the owner's id, listed among the custom shortcuts.
// It stays when the launcher ends, so that the key also starts the launcher; it goes when
// the key is given up (hotkey.vlm removed or emptied).

#include "platform/desktop/global_hotkey.h"
#include "platform/desktop/gnome_settings.h"
#include "platform/desktop/hotkey_owner.h"

namespace platform::desktop {

class GnomeHotkey : public GlobalHotkey {
public:
    explicit GnomeHotkey(const HotkeyOwner& owner, GnomeSettingsPlace place = {});

    // The entry's path: the custom shortcuts' folder and the owner's id.
    QString entryPath() const;

    // Tells NotOffered without GNOME's shortcut schemas or with settings that are not kept,
    // HeldElsewhere when GNOME binds the combination already (and then gives up our entry,
    // as any new grab gives up the previous key), else Grabbed once the entry is written.
    // GNOME starts the command: onPress is never called.
    void grab(const KeyCombination& combination, PressHandler onPress, OutcomeHandler told) override;
    void release() override;

private:
    HotkeyOwner owner_;
    GnomeSettingsPlace place_;
};

}  // namespace platform::desktop
