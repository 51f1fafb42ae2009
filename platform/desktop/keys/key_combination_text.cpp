/*
 * Splits the text at its plus signs, reads the last part as a key name and those before it as
 * modifiers. TrimmedParts gives views into the caller's text, ModifierNamed and KeysymNamed look
 * the names up, and one part that does not fit refuses the whole text. Letters and blanks are
 * tested by ASCII value, so the locale has no say.
 */
#include "platform/desktop/keys/key_combination_text.h"

#include <string>
#include <vector>

#include <xkbcommon/xkbcommon.h>

namespace platform::desktop {

namespace {

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Trimmed(std::string_view part) {
    while (!part.empty() && IsAsciiSpace(part.front())) part.remove_prefix(1);
    while (!part.empty() && IsAsciiSpace(part.back())) part.remove_suffix(1);
    return part;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

std::optional<unsigned> ModifierNamed(std::string_view name) {
    static const struct { const char* name; Modifier modifier; } names[] = {
        {"ctrl", Control}, {"control", Control}, {"alt", Alt},    {"shift", Shift},
        {"super", Super},  {"win", Super},       {"meta", Super},
    };
    for (const auto& entry : names)
        if (SameIgnoringCase(name, entry.name))
            return entry.modifier;
    return std::nullopt;
}

// A key name holds only ASCII letters, digits and underscores.
std::optional<unsigned> KeysymNamed(std::string_view name) {
    // This also stops an embedded null character, where the C string passed below would end: "a",
    // null, "b" would otherwise be read as "a".
    for (char c : name)
        if (!IsAsciiLetterOrDigit(c) && c != '_')
            return std::nullopt;
    const xkb_keysym_t keysym = xkb_keysym_from_name(std::string(name).c_str(), XKB_KEYSYM_CASE_INSENSITIVE);
    if (keysym == XKB_KEY_NoSymbol)
        return std::nullopt;
    return keysym;
}

std::vector<std::string_view> TrimmedParts(std::string_view text) {
    std::vector<std::string_view> parts;
    // For "ctrl+a" the first pass stores "ctrl" and sets start to 5; the second finds no plus and
    // stores "a". Empty text gives one empty part, so the list always has a last element.
    for (std::size_t start = 0;;) {
        const std::size_t plus = text.find('+', start);
        parts.push_back(Trimmed(text.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start)));
        if (plus == std::string_view::npos)
            return parts;
        start = plus + 1;
    }
}

}  // namespace

std::optional<KeyCombination> ParseKeyCombinationText(std::string_view text) {
    const std::vector<std::string_view> parts = TrimmedParts(text);
    for (std::string_view part : parts)
        if (part.empty())
            return std::nullopt;
    KeyCombination combination;
    // A lone key skips this loop and keeps modifiers at 0.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const auto modifier = ModifierNamed(parts[i]);
        if (!modifier)
            return std::nullopt;
        // "ctrl+alt+space" gives 0x04 | 0x08 = 0x0C; a modifier named twice changes nothing.
        combination.modifiers |= *modifier;
    }
    const std::string_view keyName = parts.back();
    const auto keysym = KeysymNamed(keyName);
    // A modifier in the last place, as in "ctrl+shift", leaves no key to press.
    if (!keysym || ModifierNamed(keyName))
        return std::nullopt;
    combination.keysym = *keysym;
    return combination;
}

}  // namespace platform::desktop
