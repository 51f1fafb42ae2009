#pragma once
// hotkey.vlm: the key combination that raises the command bar from any program, such as
// "ctrl+alt+space". No file, or an empty value, leaves the hotkey off.

#include "platform/dosfs/dosfs.h"

#include <QString>

#include <optional>

namespace launcher {

// Opens the file by its bare name in the current folder; empty when missing.
QString ReadHotkeySetting(const platform::dosfs::DosFs& fs);

// Writes the combination into hotkey.vlm of the install directory, as every one-value file is
// written; an empty combination removes the file (a link itself, not what it names). A file
// that is a link out of the prefix is not written through. What went wrong in one line, or
// nothing when done.
std::optional<QString> StoreHotkeySetting(platform::dosfs::DosFs& fs, const QString& installDir,
                                          const QString& combination);

}  // namespace launcher
