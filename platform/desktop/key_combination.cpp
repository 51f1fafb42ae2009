/*
 * Turns the written form of a hotkey into modifier bits and an X key symbol. The text is split at
 * the plus signs, the last part is taken as the key and the others as modifiers, and one bad part
 * rejects the whole text.
 */
#include "platform/desktop/key_combination.h"

#include <QStringList>

#include <xkbcommon/xkbcommon.h>

namespace platform::desktop {

namespace {

std::optional<unsigned> ModifierNamed(const QString& name) {
    static const struct { const char* name; Modifier modifier; } names[] = {
        {"ctrl", Control}, {"control", Control}, {"alt", Alt},    {"shift", Shift},
        {"super", Super},  {"win", Super},       {"meta", Super},
    };
    for (const auto& entry : names)
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.modifier;
    return std::nullopt;
}

std::optional<unsigned> KeysymNamed(const QString& name) {
    const xkb_keysym_t keysym = xkb_keysym_from_name(name.toLatin1().constData(), XKB_KEYSYM_CASE_INSENSITIVE);
    if (keysym == XKB_KEY_NoSymbol)
        return std::nullopt;
    return keysym;
}

}  // namespace

std::optional<KeyCombination> ParseKeyCombination(const QString& text) {
    QStringList parts = text.split(QLatin1Char('+'));
    for (QString& part : parts) {
        part = part.trimmed();
        // Empty text and "ctrl++" both end here, so the plus key has to be given by name, as in
        // "ctrl+plus".
        if (part.isEmpty())
            return std::nullopt;
    }
    KeyCombination combination;
    const QString keyName = parts.takeLast();
    for (const QString& part : parts) {
        const auto modifier = ModifierNamed(part);
        if (!modifier)
            return std::nullopt;
        // "ctrl+alt+space" gives 0x04 | 0x08 = 0x0c; naming a modifier twice changes nothing.
        combination.modifiers |= *modifier;
    }
    // A key name holds only ASCII letters, digits and underscores.
    for (QChar c : keyName)
        if (c.unicode() > 0x7f || !(c.isLetterOrNumber() || c == QLatin1Char('_')))
            return std::nullopt;
    const auto keysym = KeysymNamed(keyName);
    // A modifier's name is refused as the key, so "ctrl+alt" gives nothing.
    if (!keysym || ModifierNamed(keyName))
        return std::nullopt;
    combination.keysym = *keysym;
    return combination;
}

}  // namespace platform::desktop
