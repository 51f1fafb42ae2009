#pragma once
// Where the setup program runs from and where it installs to.

#include <QChar>
#include <QString>

#include <optional>

namespace platform::dosfs { class DosFs; }

namespace setup {

// Worked out from the folder that holds the running setup program.
struct SetupLocation {
    QString SourceFolder;  // that folder, ending in a backslash ("a:\", "d:\disk\")
    QString SetupRoot;     // the root of its drive ("a:\")
};
SetupLocation LocateSetup(const QString& setupFolder);

// Worked out from the install path as typed.
struct InstallTarget {
    QString InstallPath;   // as typed; the launcher's install directory
    QString InstallRoot;   // the root of its drive
    QString TargetPrefix;  // the path followed by one backslash: where the files go
};
InstallTarget TargetOf(const QString& installPath);

// Makes the folder's drive and the folder itself current; false when either fails.
bool EnterFolder(platform::dosfs::DosFs& fs, const QString& folder);

// The drive of a full DOS path when that drive is mapped to the host's root folder "/": the
// setup program would write its records, the logo and the batch file straight into it.
std::optional<QChar> HostRootDrive(const platform::dosfs::DosFs& fs, const QString& dosPath);

}  // namespace setup
