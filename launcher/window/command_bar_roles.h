/*
 * Bundles references only, so a copy is cheap and reaches the same objects, which must outlive
 * every holder of the struct.
 */
#pragma once
// The roles the command bar uses.

#include "launcher/app/help_opener.h"
#include "launcher/app/info_window_openers.h"
#include "launcher/app/services.h"
#include "launcher/app/shortcut_openers.h"
#include "launcher/window/command_bar_openers.h"

namespace launcher {

struct CommandBarRoles {
    Services& services;
    HelpOpener& help;
    InfoWindowOpeners& info;
    ShortcutOpeners& shortcuts;
    CommandBarOpeners& bar;
};

}  // namespace launcher
