#pragma once
// Form22, "Folder Shortcut": a new folder shortcut, or (change mode) a new path for an
// existing one; "Browse" fills the path box from the folder browser.

#include "launcher/shortcut_windows/folder_web_shortcut_window.h"

namespace launcher {

class FolderShortcutWindow : public FolderWebShortcutWindow {
    Q_OBJECT
public:
    // changedName: the shortcut whose path changes; nothing for a new shortcut.
    explicit FolderShortcutWindow(Services& services, HelpOpener& help, OptionsLink& lists,
                                  const std::optional<QString>& changedName = std::nullopt,
                                  QWidget* parent = nullptr);

private:
    void Browse();
};

}  // namespace launcher
