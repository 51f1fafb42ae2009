#pragma once
// sway's config, read as sway reads it, for what a program lending itself a key must know:
// the key combinations the user binds in sway's default mode, and the keyboard's layout names.
// Pure: the files an include names come from the caller.

#include "platform/desktop/key_combination.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace platform::desktop {

struct SwayConfigFile {
    QString path;  // absolute; names the folder relative includes start from
    QString text;
};

// The files an include names, in sway's order (a glob's matches sorted): `pattern` as the line
// gives it once sway's own variables are put in, `folder` the including file's.
using SwayIncludedFiles = std::function<QList<SwayConfigFile>(const QString& pattern, const QString& folder)>;

// The xkb names sway gives every keyboard (`input *` or `input type:keyboard`); empty where
// the config names none.
struct SwayKeyboardNames {
    QString rules, model, layout, variant, options;
    bool operator==(const SwayKeyboardNames&) const = default;
};

struct SwayConfigKeys {
    QList<KeyCombination> bound;  // bindsym of the default mode, whatever its flags
    SwayKeyboardNames keyboard;
};

// Follows includes (each file once), blocks, continued lines and `set $name value`.
SwayConfigKeys ReadSwayConfigKeys(const SwayConfigFile& main, const SwayIncludedFiles& included);

// A combination in sway's notation ("Mod4+Shift+a", "Ctrl+Alt+space"): modifiers by any of
// sway's names and aliases, the key by its xkb name in any case. Nothing for a binding of no
// key, or of several.
std::optional<KeyCombination> ParseSwayCombination(const QString& text);

// The combination as bindsym takes it.
QString SwayCombinationText(const KeyCombination& combination);

// Whether two combinations name the same press, whatever case the key was written in.
bool SameKeyPress(const KeyCombination& a, const KeyCombination& b);

}  // namespace platform::desktop
