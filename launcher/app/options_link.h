#pragma once
// What the other windows and the flows need of the Options window. Any use creates the window
// hidden (running its Load) when it does not exist yet.

#include "launcher/app/options_access.h"

namespace launcher {

class OptionsLink {
public:
    virtual ~OptionsLink() = default;

    // The Options window's selection state and current items.
    virtual OptionsAccess& options() = 0;
    // After a change of a shortcut database, and of the file shortcuts.
    virtual void reloadShortcutLists() = 0;
    virtual void refreshFileShortcutList() = 0;
};

}  // namespace launcher
