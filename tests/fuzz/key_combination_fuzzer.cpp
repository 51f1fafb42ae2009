// A key combination as --set-key or hotkey.vlm hands it over: any bytes are read without harm;
// the launcher's QString entry agrees with velmo-strell's plain one; an accepted combination
// holds ASCII letters, digits, "_", "+" and blanks alone, and written into hotkey.vlm as
// --set-key writes it, it reads back as the same combination.

#include "common/onevalue/one_value.h"
#include "platform/desktop/key_combination.h"

#include <QString>

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto plain = platform::desktop::ParseKeyCombinationText(text);
    const QString asQString = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (platform::desktop::ParseKeyCombination(asQString) != plain)
        std::abort();
    if (!plain)
        return 0;
    for (const char c : text) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                             c == '+' || c == ' ' || (c >= '\t' && c <= '\r');
        if (!allowed)
            std::abort();
    }
    const auto bytes = onevalue::EncodeValue(asQString.trimmed());
    if (!bytes)
        std::abort();
    const auto readBack = onevalue::ReadField(*bytes);
    if (!readBack || platform::desktop::ParseKeyCombination(*readBack) != plain)
        std::abort();
    return 0;
}
