#pragma once
// The installation's file work, as plain steps over the DOS file system. Every step that fails
// is skipped and the next one runs; what could not be written is noted for the end message.

#include "setup/steps/setup_location.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace platform::dosfs { class DosFs; }

namespace setup {

// Makes a shell link in a Start menu folder (relative to its Programs folder): the folder,
// the link's name, its target and the target's arguments.
using CreateShellLink = std::function<bool(platform::dosfs::DosFs& fs, const QString& folder, const QString& name,
                                           const QString& target, const QString& arguments)>;

// DOS paths of the files, records and folders that could not be written, in the order tried.
class NotWritten {
public:
    // Notes the path when the step failed (once, however often it fails).
    void note(bool written, const QString& path);
    bool empty() const { return paths_.isEmpty(); }
    const QStringList& paths() const { return paths_; }

private:
    QStringList paths_;
};

// Makes the setup program's folder current, as every step that reads shipped files expects.
void EnterSourceFolder(platform::dosfs::DosFs& fs, const SetupLocation& where);

// Creates the install folder and then records its creation in the marker at the setup root.
// False when the folder could not be made; then no marker is written.
bool CreateInstallFolder(platform::dosfs::DosFs& fs, const SetupLocation& where, const InstallTarget& target,
                         NotWritten& notWritten);

// Writes both install-path records (hidden), makes the start-up link, copies the shipped files
// and makes the probe folder.
void InstallLauncherFiles(platform::dosfs::DosFs& fs, const SetupLocation& where, const InstallTarget& target,
                          const CreateShellLink& createShellLink, NotWritten& notWritten);

}  // namespace setup
