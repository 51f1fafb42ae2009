#pragma once
// The settings files of the install directory, each with its reader, writer and default.
// Readers open the file by its bare name in the current folder (start-up has made InstallDir
// current); writers take the install directory.

#include "common/onevalue/one_value_file.h"
#include "platform/dosfs/dosfs.h"

#include <QString>

#include <optional>

namespace launcher {

using onevalue::ReadOneValueFile;
using onevalue::WriteOneValueFile;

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
