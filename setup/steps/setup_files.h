#pragma once
// The files and fixed places that installing and removing the launcher work with.

#include <QString>
#include <QStringList>

namespace setup {

// Kept at the root of the setup drive (and the record also at the root of the install drive).
inline const QString InstallRecordName = QStringLiteral("path.vlm");
inline const QString CreationMarkerName = QStringLiteral("check.vlm");
// The value of the creation marker when the installation made the install folder, and after
// the removal.
inline const QString FolderCreated = QStringLiteral("1");
inline const QString FolderRemoved = QStringLiteral("0");

inline const QString LauncherProgramFile = QStringLiteral("velmos.exe");
inline const QString SetupProgramFile = QStringLiteral("setup.exe");
inline const QString LicenceFile = QStringLiteral("license.txt");
inline const QString LogoFile = QStringLiteral("logo.ico");
inline const QString ProbeFolderName = QStringLiteral("vmx");

// Copied into the install folder, in this order.
inline const QStringList InstallFolderFiles = {
    LauncherProgramFile,          QStringLiteral("help.txt"),    QStringLiteral("top.txt"),
    QStringLiteral("left.txt"),   QStringLiteral("vname.vlm"),   QStringLiteral("dirname.vlm"),
    QStringLiteral("webname.vlm"),
};

// The run-time support the launcher needs on this platform is the platform's own helper
// (platform::shell::RunnerFileName()), which runs batch files and the start-up folder; it goes
// into the system folder under its own name.
inline const QString SystemFolder = QStringLiteral("c:\\windows\\system\\");

// The start-up link: made through the link maker with these values, found under this path.
inline const QString StartupLinkFolder = QStringLiteral("\\Startup");
inline const QString StartupLinkName = QStringLiteral("VelmoS");
inline const QString StartupLinkPath = QStringLiteral("c:\\windows\\start menu\\programs\\startup\\velmos.lnk");

// Nothing of the system writes it; the removal deletes it all the same.
inline const QString OldBrowserSetting = QStringLiteral("c:\\windows\\browsev.vlm");

inline const QString RemovalBatchName = QStringLiteral("velmo.bat");

}  // namespace setup
