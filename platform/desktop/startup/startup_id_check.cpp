/*
 * Checks a startup ID from front to back. UsableStartupId bounds the size, then steps through the
 * text by the length SequenceLength returns for each character, and the first bad one ends the
 * check.
 */
#include "platform/desktop/startup/startup_id_check.h"

namespace platform::desktop {

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Needs at least one byte, which the caller's loop condition ensures.
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length;
    char32_t point;
    // Leads 0xc0 and 0xc1 could only begin overlong forms, so the range starts at 0xc2.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, point = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, point = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, point = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        point = (point << 6) | (byte(i) & 0x3f);
    }
    // The bytes e0 80 80 decode to 0, below 0x800, and are refused as an overlong form.
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool surrogate = point >= 0xd800 && point <= 0xdfff;
    return overlong || surrogate || point > 0x10ffff ? 0 : length;
}

}  // namespace

bool UsableStartupId(std::string_view id) {
    if (id.empty() || id.size() > LongestStartupId)
        return false;
    while (!id.empty()) {
        const auto lead = static_cast<unsigned char>(id.front());
        if (lead < 0x20 || lead == 0x7f)
            return false;
        const std::size_t length = SequenceLength(id);
        if (length == 0)
            return false;
        id.remove_prefix(length);
    }
    return true;
}

}  // namespace platform::desktop
