#pragma once
// Form23, "Web Shortcut": a new web shortcut, or (change mode) a new URL for an existing one.

#include "launcher/shortcut_windows/folder_web_shortcut_window.h"

namespace launcher {

class WebShortcutWindow : public FolderWebShortcutWindow {
    Q_OBJECT
public:
    // changedName: the shortcut whose URL changes; nothing for a new shortcut.
    explicit WebShortcutWindow(Services& services, HelpOpener& help, OptionsLink& lists,
                                  const std::optional<QString>& changedName = std::nullopt,
                               QWidget* parent = nullptr);
};

}  // namespace launcher
