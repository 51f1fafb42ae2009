/*
 * Turns the QString into UTF-8 bytes, which ParseKeyCombinationText then reads.
 */
#include "platform/desktop/key_combination.h"

namespace platform::desktop {

std::optional<KeyCombination> ParseKeyCombination(const QString& text) {
    return ParseKeyCombinationText(text.toUtf8().toStdString());
}

}  // namespace platform::desktop
