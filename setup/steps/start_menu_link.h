#pragma once
// The setup toolkit's link maker: a Start menu folder named relative to the Programs folder
// ("\Startup") and a link name ("VelmoS"), over the platform's writer of link files, which
// takes a full folder and a file name.

#include "setup/steps/install_steps.h"

namespace setup {

inline const QString StartMenuProgramsFolder = QStringLiteral("c:\\windows\\start menu\\programs");

// writeLink receives the full folder and the name followed by ".lnk".
CreateShellLink StartMenuLinkMaker(CreateShellLink writeLink);

}  // namespace setup
