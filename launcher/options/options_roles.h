/*
 * Bundles references so that the window and its command functions take a single argument. It owns
 * nothing: a copy, such as OptionsWindow's, uses the same objects, which must outlive it.
 */
#pragma once
// The roles the Options window and its commands use.

#include "launcher/app/command_bar_link.h"
#include "launcher/app/help_opener.h"
#include "launcher/app/info_window_openers.h"
#include "launcher/app/options_link.h"
#include "launcher/app/services.h"
#include "launcher/app/shortcut_openers.h"
#include "launcher/passwords/password_window_openers.h"

namespace launcher {

struct OptionsRoles {
    Services& services;
    HelpOpener& help;
    InfoWindowOpeners& info;
    ShortcutOpeners& shortcuts;
    PasswordWindowOpeners& passwords;
    CommandBarLink& commandBar;
    OptionsLink& lists;
};

}  // namespace launcher
