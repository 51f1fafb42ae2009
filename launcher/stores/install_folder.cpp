/*
 * Switches drive first, then folder, and carries on whatever either call returns.
 */
#include "launcher/stores/install_folder.h"

#include "platform/dosfs/dosfs.h"

namespace launcher {

void EnterInstallDir(const InstallFolder& at) {
    at.fs.setCurrentDrive(at.drive);
    at.fs.changeFolder(at.dir);
}

}  // namespace launcher
