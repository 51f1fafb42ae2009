#pragma once
// Finding the install directory at start-up, from path.vlm at the root of the launcher's drive.

#include <QChar>
#include <QString>

namespace platform::dosfs { class DosFs; }

namespace launcher {

struct InstallLocation {
    QString ProgramRoot;   // "c:\"
    QChar ProgramDrive;    // 'c'
    QString InstallDir;    // "c:\velmos"
};

// launcherFolder is the DOS folder of the running launcher. Reads ProgramRoot\path.vlm (and
// hides it again); when it gives no value, the launcher's own folder is the install directory
// and path.vlm is written anew with it, not hidden. Leaves InstallDir current on ProgramDrive.
InstallLocation FindInstallDir(platform::dosfs::DosFs& fs, const QString& launcherFolder);

// The InstallDir that FindInstallDir gives, read without writing path.vlm or changing its
// attributes: for a command that changes a setting without starting the launcher.
QString RecordedInstallDir(const platform::dosfs::DosFs& fs, const QString& launcherFolder);

}  // namespace launcher
