#pragma once
// hotkey.vlm: the key combination that raises the command bar from any program, such as
// "ctrl+alt+space". No file, or an empty value, leaves the hotkey off.

#include "platform/dosfs/dosfs.h"

#include <QString>

namespace launcher {

// Opens the file by its bare name in the current folder; empty when missing.
QString ReadHotkeySetting(const platform::dosfs::DosFs& fs);

}  // namespace launcher
