#pragma once
// The settings files of the install directory, each with its reader, writer and default.
// Readers open the file by its bare name in the current folder (start-up has made InstallDir
// current); writers take the install directory.

#include "platform/dosfs/dosfs.h"

#include <QString>

#include <optional>

namespace launcher {

// The first field of a one-value file; nothing when the file is missing or holds no field.
std::optional<QString> ReadOneValueFile(const platform::dosfs::DosFs& fs, const QString& path);
// Replaces a one-value file with the value (plain-line, quoted when it holds a comma).
// False when the value cannot be stored or the write fails.
bool WriteOneValueFile(platform::dosfs::DosFs& fs, const QString& path, const QString& value,
                       unsigned attributes = platform::dosfs::Normal);

// wallpaper.vlm: "blue" (the built-in picture), "grey" (none), or a picture path.
inline const QString WallpaperBuiltIn = QStringLiteral("blue");
inline const QString WallpaperNone = QStringLiteral("grey");
QString ReadWallpaperSetting(const platform::dosfs::DosFs& fs);  // empty when missing
bool WriteWallpaperSetting(platform::dosfs::DosFs& fs, const QString& installDir, const QString& value);

// first.vlm: any value means the welcome window has been shown.
bool ReadFirstStartDone(const platform::dosfs::DosFs& fs);
bool WriteFirstStartDone(platform::dosfs::DosFs& fs, const QString& installDir);

// short.vlm: Fast Strell is off when the value equals the number 0, on otherwise.
bool ReadFastStrellSetting(const platform::dosfs::DosFs& fs);
bool WriteFastStrellSetting(platform::dosfs::DosFs& fs, const QString& installDir, bool enabled);

// docs.vlm: the documents folder; empty when missing.
QString ReadDocsFolderSetting(const platform::dosfs::DosFs& fs);
bool WriteDocsFolderSetting(platform::dosfs::DosFs& fs, const QString& installDir, const QString& folder);

}  // namespace launcher
