#pragma once
// The setup program's start: whether it installs or removes the launcher.

#include "setup/steps/setup_location.h"

#include <QString>

namespace platform::dosfs { class DosFs; }

namespace setup {

// Makes the setup root current and reads the install path recorded there; empty when there is
// none, which means the launcher is to be installed.
QString ReadRecordedInstallPath(platform::dosfs::DosFs& fs, const SetupLocation& where);

}  // namespace setup
