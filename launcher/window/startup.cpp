#include "launcher/window/startup.h"

#include "launcher/app/application.h"
#include "launcher/settings/install_dir.h"
#include "launcher/settings/settings_files.h"
#include "launcher/settings/window_position.h"
#include "launcher/window/command_box.h"
#include "launcher/window/launcher_window.h"
#include "platform/ui/pictures.h"

namespace launcher {

void ApplyWallpaper(Application& app, LauncherWindow& window, const QString& wallpaper) {
    if (wallpaper.isEmpty() || wallpaper == WallpaperBuiltIn)
        return;
    if (wallpaper == WallpaperNone) {
        window.RemovePicture();
        return;
    }
    if (auto picture = platform::ui::LoadPicture(app.fs(), wallpaper))
        window.ShowPicture(*picture);
}

void RunStartUp(Application& app, LauncherWindow& window, const QString& launcherFolder) {
    LauncherState& state = app.state();
    const InstallLocation where = FindInstallDir(app.fs(), launcherFolder);
    state.ProgramRoot = where.ProgramRoot;
    state.ProgramDrive = where.ProgramDrive;
    state.InstallDir = where.InstallDir;

    ApplyWallpaper(app, window, ReadWallpaperSetting(app.fs()));

    if (!ReadFirstStartDone(app.fs()))
        app.showWelcomeWindow();

    state.FastStrellEnabled = ReadFastStrellSetting(app.fs());

    state.DocsFolder = ReadDocsFolderSetting(app.fs());
    if (state.DocsFolder.isEmpty())
        app.showDocumentsFolderWindow();

    const SavedPosition saved = LoadWindowPosition(app.fs(), state.InstallDir);
    state.SavedTop = saved.Top;
    state.SavedLeft = saved.Left;
    window.applySavedPosition(saved);

    window.show();
    window.raise();
    window.activateWindow();
    window.commandBox()->setFocus();
}

}  // namespace launcher
