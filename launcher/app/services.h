#pragma once
// What every window and flow of the launcher uses: the platform services, the launcher state
// and the window that a window or message opens over.

#include "launcher/app/launcher_state.h"
#include "launcher/stores/install_folder.h"
#include "platform/ui/message_boxes.h"

class QWidget;

namespace platform::dosfs { class DosFs; }
namespace platform::shell { class Shell; }
namespace platform::ui { class Modals; }

namespace launcher {

class Services {
public:
    virtual ~Services() = default;

    virtual platform::dosfs::DosFs& fs() = 0;
    virtual platform::shell::Shell& shell() = 0;
    virtual platform::ui::MessageBoxes& messageBoxes() = 0;
    virtual platform::ui::Modals& modals() = 0;
    virtual LauncherState& state() = 0;

    // The launcher window: owner of shell opens from the command box.
    virtual QWidget* launcherWindow() = 0;
    // The window that a window or message opened now stands over, so that it opens above the
    // window the user is working in: the modal window on top, else the launcher window.
    virtual QWidget* dialogOwner() = 0;
};

// The file system and the install folder, for the stores.
InstallFolder InstallFolderOf(Services& services);

// Makes ProgramDrive the current drive and InstallDir its current folder, as every file
// operation does before it opens data files by bare name.
void EnterInstallDir(Services& services);

// A message box over the window the user is working in.
platform::ui::Answer ShowMessage(Services& services, const QString& text, const QString& title,
                                 platform::ui::Buttons buttons, platform::ui::Icon icon);

}  // namespace launcher
