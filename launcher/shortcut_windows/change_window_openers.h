#pragma once
// What the properties windows open to change a shortcut. Each call returns when the window
// has closed.

#include "launcher/app/file_shortcut_presets.h"

namespace launcher {

class ChangeWindowOpeners {
public:
    virtual ~ChangeWindowOpeners() = default;

    // The folder and web shortcut windows in change mode, the name taken from the current item
    // of the Options window's folder or web list; true when a save closed the window.
    virtual bool showChangeFolderShortcutWindow() = 0;
    virtual bool showChangeWebShortcutWindow() = 0;
    // The File Shortcut window with an opener's presets.
    virtual void showFileShortcutWindow(const FileShortcutPresets& presets) = 0;
};

}  // namespace launcher
