/*
 * Gives each setting a typed reader and writer over one-value files. Readers use a bare name and
 * so depend on the current folder, while writers build a full path from the install directory and
 * work from any folder.
 */
#include "launcher/settings/settings_files.h"

namespace launcher {

using platform::dosfs::DosFs;

namespace {

QString ValueOr(const std::optional<QString>& value) { return value ? *value : QString(); }

QString InInstallDir(const QString& installDir, const char* name) {
    return platform::dosfs::JoinPath(installDir, QString::fromLatin1(name));
}

}  // namespace

QString ReadWallpaperSetting(const DosFs& fs) {
    return ValueOr(ReadOneValueFile(fs, QStringLiteral("wallpaper.vlm")));
}

bool WriteWallpaperSetting(DosFs& fs, const QString& installDir, const QString& value) {
    return WriteOneValueFile(fs, InInstallDir(installDir, "wallpaper.vlm"), value);
}

// A missing file and an empty one both mean the first start is still to come.
bool ReadFirstStartDone(const DosFs& fs) {
    return !ValueOr(ReadOneValueFile(fs, QStringLiteral("first.vlm"))).isEmpty();
}

bool WriteFirstStartDone(DosFs& fs, const QString& installDir) {
    // The wording has no meaning to the reader, which tests only that the value is not empty.
    return WriteOneValueFile(fs, InInstallDir(installDir, "first.vlm"), QStringLiteral("Not first time"));
}

bool ReadFastStrellSetting(const DosFs& fs) {
    const auto value = ReadOneValueFile(fs, QStringLiteral("short.vlm"));
    if (!value)
        return true;
    bool isNumber = false;
    // Compared as a number, so "0", "0.0" and "00" all turn the setting off. Text that is no
    // number, such as "off" or an empty value, leaves it on.
    const double number = value->toDouble(&isNumber);
    return isNumber ? number != 0 : *value != QLatin1String("0");
}

bool WriteFastStrellSetting(DosFs& fs, const QString& installDir, bool enabled) {
    return WriteOneValueFile(fs, InInstallDir(installDir, "short.vlm"),
                             enabled ? QStringLiteral("1") : QStringLiteral("0"));
}

QString ReadDocsFolderSetting(const DosFs& fs) {
    return ValueOr(ReadOneValueFile(fs, QStringLiteral("docs.vlm")));
}

bool WriteDocsFolderSetting(DosFs& fs, const QString& installDir, const QString& folder) {
    return WriteOneValueFile(fs, InInstallDir(installDir, "docs.vlm"), folder);
}

}  // namespace launcher
