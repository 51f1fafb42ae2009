#pragma once
// What the picker's database mode makes of the path field: the folder part and the file-name
// part the missing-database flow joins again to copy the file.

#include <QString>

namespace platform::dosfs { class DosFs; }

namespace launcher {

struct PickerResultParts {
    QString folder;  // "c:\old", or a root with its backslash, "a:\"
    QString file;    // "dirname.vlm"
};

// Splits the path at its last backslash. A path without a folder (a bare name, "sub\name",
// "\name", "a:name") is taken from the folder the picker's file list shows, the folder the
// user is looking at. When the folder does not exist, both parts are empty: nothing was
// chosen. Empty text gives empty parts.
PickerResultParts SplitPickerPath(const platform::dosfs::DosFs& fs, const QString& path,
                                  const QString& listedFolder);

}  // namespace launcher
