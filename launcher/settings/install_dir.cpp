/*
 * Finds the install directory in a path.vlm record at the root of the launcher's drive, with the
 * launcher's own folder as the fallback. One function may rewrite the record and moves the current
 * drive and folder; the other only reads.
 */
#include "launcher/settings/install_dir.h"

#include "launcher/settings/settings_files.h"
#include "platform/dosfs/dosfs.h"

namespace launcher {

using platform::dosfs::DosFs;

namespace {

std::optional<QString> ReadInstallPathRecord(DosFs& fs, const QString& record) {
    // A record whose attributes cannot be set counts as having no value.
    if (!fs.setAttributes(record, platform::dosfs::Normal))
        return std::nullopt;
    const auto value = ReadOneValueFile(fs, record);
    // Hidden again before the value is judged, so a failed read does not leave the record visible.
    fs.setAttributes(record, platform::dosfs::Hidden);
    if (!value || value->isEmpty())
        return std::nullopt;
    return value;
}

}  // namespace

QString RecordedInstallDir(const DosFs& fs, const QString& launcherFolder) {
    // "c:\velmos" gives "c:\path.vlm".
    const QString record = launcherFolder.left(3) + QStringLiteral("path.vlm");
    const auto stored = ReadOneValueFile(fs, record);
    return stored && !stored->isEmpty() ? *stored : launcherFolder;
}

InstallLocation FindInstallDir(DosFs& fs, const QString& launcherFolder) {
    InstallLocation where;
    where.ProgramRoot = launcherFolder.left(3);
    where.ProgramDrive = launcherFolder.isEmpty() ? QLatin1Char('c') : launcherFolder.at(0).toLower();
    fs.setCurrentDrive(where.ProgramDrive);
    fs.changeFolder(where.ProgramRoot);

    const QString record = where.ProgramRoot + QStringLiteral("path.vlm");
    if (auto stored = ReadInstallPathRecord(fs, record)) {
        where.InstallDir = *stored;
    } else {
        where.InstallDir = launcherFolder;
        WriteOneValueFile(fs, record, launcherFolder);
    }

    // Settings readers open files by bare name, so InstallDir must be left current.
    fs.setCurrentDrive(where.ProgramDrive);
    fs.changeFolder(where.InstallDir);
    return where;
}

}  // namespace launcher
