#pragma once
// The removal of the launcher, as plain steps over the DOS file system. What cannot go while
// the setup program runs (its own copy, the install folder, the batch file itself) is left to
// the batch file written at the root of the install drive. Every step that fails is skipped.

#include "setup/steps/install_steps.h"
#include "setup/steps/setup_location.h"

#include <QString>
#include <QStringList>

namespace platform::dosfs { class DosFs; }

namespace setup {

struct Uninstallation {
    QString batchFile;   // the batch file to start, InstallRoot + "velmo.bat"
    QStringList lines;   // what it holds
    NotWritten notWritten;  // the batch file and the creation marker, when they could not be written
    bool batchWritten() const { return !notWritten.paths().contains(batchFile); }
};

// Removes the launcher's files, the probe folder, the start-up link and both records, and
// writes the batch file. installRoot is the root of the install path recorded at start.
Uninstallation UninstallLauncher(platform::dosfs::DosFs& fs, const SetupLocation& where, const QString& installRoot);

}  // namespace setup
