#pragma once
// One-value files on the DOS file system: read by ReadField, written whole.

#include "platform/dosfs/dosfs.h"

#include <QString>

#include <optional>

namespace onevalue {

// The first field of a one-value file; nothing when the file is missing or holds no field.
std::optional<QString> ReadOneValueFile(const platform::dosfs::DosFs& fs, const QString& path);
// Replaces a one-value file with the value (plain-line, quoted when it holds a comma).
// False when the value cannot be stored or the write fails.
bool WriteOneValueFile(platform::dosfs::DosFs& fs, const QString& path, const QString& value,
                       unsigned attributes = platform::dosfs::Normal);

}  // namespace onevalue
