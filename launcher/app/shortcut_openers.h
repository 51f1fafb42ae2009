#pragma once
// The windows that create and show shortcuts, as the command bar and the Options window open
// them. Each call returns when the window has closed.

#include "launcher/app/file_shortcut_presets.h"

namespace launcher {

class ShortcutOpeners {
public:
    virtual ~ShortcutOpeners() = default;

    virtual void showNewFileShortcutWindow() = 0;
    // The File Shortcut window with an opener's presets.
    virtual void showFileShortcutWindow(const FileShortcutPresets& presets) = 0;
    virtual void showNewFolderShortcutWindow() = 0;
    virtual void showNewWebShortcutWindow() = 0;
    virtual void showDisplayProperties() = 0;
    // The properties windows for the Options window's selection state: Form28 for a folder or
    // web shortcut, Form9 for a file shortcut.
    virtual void showShortcutPropertiesWindow() = 0;
    virtual void showFileShortcutPropertiesWindow() = 0;
};

}  // namespace launcher
