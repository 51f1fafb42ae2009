/*
 * Turns key combinations into GNOME's text notation and back. Both directions lower the key
 * symbol, so a letter gives the same combination whichever case it was written in. Parsing peels
 * the bracketed modifiers off the front and takes whatever remains as one key name, while writing
 * puts the modifiers in a fixed order before that name.
 */
#include "platform/desktop/gnome_accelerator.h"

#include <xkbcommon/xkbcommon.h>

#include <array>

namespace platform::desktop {

namespace {

std::optional<unsigned> GnomeModifierNamed(const QString& name) {
    static const struct { const char* name; Modifier modifier; } names[] = {
        {"control", Control}, {"ctrl", Control}, {"ctl", Control}, {"primary", Control},
        {"shift", Shift},     {"shft", Shift},   {"alt", Alt},     {"mod1", Alt},
        {"super", Super},     {"mod4", Super},
    };
    for (const auto& entry : names)
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.modifier;
    return std::nullopt;
}

// "A" and "a" name one key.
unsigned KeyOf(unsigned keysym) { return xkb_keysym_to_lower(keysym); }

}  // namespace

QString GnomeAccelerator(const KeyCombination& combination) {
    static const std::array<std::pair<Modifier, const char*>, 4> order = {{
        {Control, "<Control>"}, {Shift, "<Shift>"}, {Alt, "<Alt>"}, {Super, "<Super>"},
    }};
    QString text;
    // The order of the table decides the text, not the order of the bits: Shift and Control with
    // the key symbol of "A" give "<Control><Shift>a".
    for (const auto& [modifier, name] : order)
        if (combination.modifiers & modifier)
            text += QLatin1String(name);
    char keyName[64] = {};
    if (xkb_keysym_get_name(KeyOf(combination.keysym), keyName, sizeof keyName) > 0)
        text += QLatin1String(keyName);
    return text;
}

std::optional<KeyCombination> ParseGnomeAccelerator(const QString& accelerator) {
    KeyCombination combination;
    QString rest = accelerator.trimmed();
    // Each pass takes one modifier: "<Ctrl><Alt>T" has its first '>' at 5, so mid(1, 4) is "Ctrl"
    // and "<Alt>T" is left for the next pass.
    while (rest.startsWith(QLatin1Char('<'))) {
        const qsizetype end = rest.indexOf(QLatin1Char('>'));
        if (end < 0)
            return std::nullopt;
        const auto modifier = GnomeModifierNamed(rest.mid(1, end - 1));
        if (!modifier)
            return std::nullopt;
        combination.modifiers |= *modifier;
        rest = rest.mid(end + 1);
    }
    if (rest.isEmpty())
        return std::nullopt;
    // The exact name first: a few names differ from another key's only in case.
    const QByteArray name = rest.toLatin1();
    xkb_keysym_t keysym = xkb_keysym_from_name(name.constData(), XKB_KEYSYM_NO_FLAGS);
    if (keysym == XKB_KEY_NoSymbol)
        keysym = xkb_keysym_from_name(name.constData(), XKB_KEYSYM_CASE_INSENSITIVE);
    // A word that is no key's name in any case, such as "disabled", ends here.
    if (keysym == XKB_KEY_NoSymbol)
        return std::nullopt;
    combination.keysym = KeyOf(keysym);
    return combination;
}

}  // namespace platform::desktop
