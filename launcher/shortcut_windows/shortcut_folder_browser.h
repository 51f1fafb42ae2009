#pragma once
// Form24, the folder browser of the Folder Shortcut window: the Documents Folder window's
// browser, without title-bar controls, starting at the root of the launcher's drive.

#include "launcher/appearance/folder_browser_window.h"

namespace launcher {

class ShortcutFolderBrowser : public FolderBrowserWindow {
    Q_OBJECT
public:
    explicit ShortcutFolderBrowser(Services& services, QWidget* parent = nullptr);

    static constexpr QPoint ScreenPosition{4125, 1335};
};

}  // namespace launcher
