/*
 * Reads the install record by its full path and turns a missing value into an empty string, so
 * callers have one case to test.
 */
#include "setup/steps/setup_start.h"

#include "common/onevalue/one_value_file.h"
#include "platform/dosfs/dosfs.h"
#include "setup/steps/setup_files.h"

namespace setup {

QString ReadRecordedInstallPath(platform::dosfs::DosFs& fs, const SetupLocation& where) {
    EnterFolder(fs, where.SetupRoot);
    return onevalue::ReadOneValueFile(fs, where.SetupRoot + InstallRecordName).value_or(QString());
}

}  // namespace setup
