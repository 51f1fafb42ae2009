#include "launcher/window/startup.h"

#include "launcher/app/services.h"
#include "launcher/settings/install_dir.h"
#include "launcher/settings/settings_files.h"
#include "launcher/settings/window_position.h"
#include "launcher/window/command_bar_roles.h"
#include "launcher/window/command_box.h"
#include "launcher/window/launcher_window.h"
#include "platform/desktop/window_activation.h"
#include "platform/ui/pictures.h"

namespace launcher {

// An empty or built-in value changes nothing, which at start-up leaves the picture set by the
// window's constructor. A picture that cannot be loaded also leaves the current background.
void ApplyWallpaper(Services& services, LauncherWindow& window, const QString& wallpaper) {
    if (wallpaper.isEmpty() || wallpaper == WallpaperBuiltIn)
        return;
    if (wallpaper == WallpaperNone) {
        window.removePicture();
        return;
    }
    if (auto picture = platform::ui::LoadPicture(services.fs(), wallpaper))
        window.showPicture(*picture);
}

void RunStartUp(const CommandBarRoles& roles, LauncherWindow& window, const QString& launcherFolder,
                const platform::desktop::ActivationTokens& startTokens) {
    Services& services = roles.services;
    LauncherState& state = services.state();
    const InstallLocation where = FindInstallDir(services.fs(), launcherFolder);
    state.ProgramRoot = where.ProgramRoot;
    state.ProgramDrive = where.ProgramDrive;
    state.InstallDir = where.InstallDir;

    ApplyWallpaper(services, window, ReadWallpaperSetting(services.fs()));

    if (!ReadFirstStartDone(services.fs()))
        roles.bar.showWelcomeWindow();

    state.FastStrellEnabled = ReadFastStrellSetting(services.fs());

    state.DocsFolder = ReadDocsFolderSetting(services.fs());
    if (state.DocsFolder.isEmpty())
        roles.info.showDocumentsFolderWindow();

    const SavedPosition saved = LoadWindowPosition(services.fs(), state.InstallDir);
    state.SavedTop = saved.Top;
    state.SavedLeft = saved.Left;
    window.applySavedPosition(saved);

    window.show();
    // The desktop's consent for the start, when it gave one, is the first window's.
    platform::desktop::ActivateOnRequest(&window, startTokens);
    window.commandBox()->setFocus();
}

}  // namespace launcher
