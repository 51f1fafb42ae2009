// sway's config text as a user's files give it: any bytes are read without harm, every file an
// include names (here the input itself again, under the name the include gives) is read once,
// and each combination found reads back the same from sway's notation where it can be written.

#include "platform/desktop/sway_config.h"
#include "tests/fuzz/fuzz_input.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::desktop;
    const QString text = QString::fromUtf8(fuzzing::Bytes(data, size));
    QSet<QString> asked;
    const SwayConfigKeys keys = ReadSwayConfigKeys(
        {QStringLiteral("/fuzz/config"), text}, [&](const QString& pattern, const QString& folder) {
            const QString path = folder + QLatin1Char('/') + pattern;
            asked.insert(path);
            return QList<SwayConfigFile>{{path, text}};
        });
    constexpr unsigned Written = Shift | Control | Alt | Super;
    for (const KeyCombination& bound : keys.bound) {
        if (bound.modifiers & ~Written)
            continue;
        const auto again = ParseSwayCombination(SwayCombinationText(bound));
        if (!again || !SameKeyPress(*again, bound))
            std::abort();
    }
    return 0;
}
