/*
 * Reads the hotkey text and folds a missing value into an empty string.
 */
#include "launcher/settings/hotkey_setting.h"

#include "launcher/settings/settings_files.h"

namespace launcher {

QString ReadHotkeySetting(const platform::dosfs::DosFs& fs) {
    return ReadOneValueFile(fs, QStringLiteral("hotkey.vlm")).value_or(QString());
}

}  // namespace launcher
