/*
 * Builds a trigger by putting the modifier names, each with a plus sign, before the key's XKB
 * name.
 */
#include "platform/desktop/portal_trigger.h"

#include <xkbcommon/xkbcommon.h>

#include <array>

namespace platform::desktop {

QString PortalTrigger(const KeyCombination& combination) {
    std::array<char, 64> name{};
    if (xkb_keysym_get_name(combination.keysym, name.data(), name.size()) <= 0)
        return {};
    // The array's order, not the order of the user's keys, fixes the text: Shift, Control and
    // space give "CTRL+SHIFT+space".
    static constexpr struct {
        Modifier modifier;
        const char* name;
    } modifierNames[] = {{Control, "CTRL"}, {Alt, "ALT"}, {Shift, "SHIFT"}, {Super, "LOGO"}};
    QString trigger;
    for (const auto& each : modifierNames)
        if (combination.modifiers & each.modifier)
            trigger += QLatin1String(each.name) + QLatin1Char('+');
    return trigger + QString::fromLatin1(name.data());
}

}  // namespace platform::desktop
