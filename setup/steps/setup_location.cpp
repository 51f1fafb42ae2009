#include "setup/steps/setup_location.h"

#include "platform/dosfs/dosfs.h"

namespace setup {

namespace {

QString WithBackslash(const QString& folder) {
    return folder.endsWith(QLatin1Char('\\')) ? folder : folder + QLatin1Char('\\');
}

}  // namespace

SetupLocation LocateSetup(const QString& setupFolder) {
    return {WithBackslash(setupFolder), setupFolder.left(3)};
}

// A path typed with a trailing backslash keeps it as typed; the files still go one level down.
InstallTarget TargetOf(const QString& installPath) {
    return {installPath, installPath.left(3), WithBackslash(installPath)};
}

bool EnterFolder(platform::dosfs::DosFs& fs, const QString& folder) {
    if (folder.isEmpty())
        return false;
    const QString full = fs.absolute(folder);
    return fs.setCurrentDrive(full.at(0)) && fs.changeFolder(full);
}

std::optional<QChar> HostRootDrive(const platform::dosfs::DosFs& fs, const QString& dosPath) {
    if (dosPath.isEmpty())
        return std::nullopt;
    const QChar drive = fs.absolute(dosPath).at(0);
    if (fs.driveHostFolder(drive) == QLatin1String("/"))
        return drive;
    return std::nullopt;
}

}  // namespace setup
