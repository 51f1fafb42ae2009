#include "launcher/app/application.h"

#include "platform/dosfs/dosfs.h"

namespace launcher {

void EnterInstallDir(Application& app) {
    LauncherState& state = app.state();
    app.fs().setCurrentDrive(state.ProgramDrive);
    app.fs().changeFolder(state.InstallDir);
}

}  // namespace launcher
