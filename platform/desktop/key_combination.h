#pragma once
// A key combination for a global hotkey, as a user writes it: "ctrl+alt+space".

#include "platform/desktop/keys/key_combination_text.h"

#include <QString>

#include <optional>

namespace platform::desktop {

// ParseKeyCombinationText on the text: one grammar for the launcher and velmo-strell.
std::optional<KeyCombination> ParseKeyCombination(const QString& text);

}  // namespace platform::desktop
