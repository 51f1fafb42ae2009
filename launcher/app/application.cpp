/*
 * Small helpers for the launcher's windows that work purely through the Application interface and
 * keep no state of their own.
 */
#include "launcher/app/application.h"

#include "platform/dosfs/dosfs.h"

namespace launcher {

void EnterInstallDir(Application& app) {
    LauncherState& state = app.state();
    // Selects the drive first, then the folder on it.
    app.fs().setCurrentDrive(state.ProgramDrive);
    app.fs().changeFolder(state.InstallDir);
}

platform::ui::Answer ShowMessage(Application& app, const QString& text, const QString& title,
                                 platform::ui::Buttons buttons, platform::ui::Icon icon) {
    // The owner is looked up at each call, so the box follows whichever window is on top now.
    return app.messageBoxes().show(text, title, buttons, icon, app.dialogOwner());
}

}  // namespace launcher
