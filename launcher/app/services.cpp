/*
 * Unpacks the shared services into the narrower arguments that the stores and message boxes take.
 */
#include "launcher/app/services.h"

namespace launcher {

InstallFolder InstallFolderOf(Services& services) {
    const LauncherState& state = services.state();
    return {services.fs(), state.InstallDir, state.ProgramDrive};
}

// The inner call picks the overload that takes an InstallFolder, so this does not call itself.
void EnterInstallDir(Services& services) { EnterInstallDir(InstallFolderOf(services)); }

platform::ui::Answer ShowMessage(Services& services, const QString& text, const QString& title,
                                 platform::ui::Buttons buttons, platform::ui::Icon icon) {
    return services.messageBoxes().show(text, title, buttons, icon, services.dialogOwner());
}

}  // namespace launcher
