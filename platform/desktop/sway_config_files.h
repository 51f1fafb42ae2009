#pragma once
// sway's config files on disk: the main file sway loaded, and what its includes name.

#include "platform/desktop/sway_config.h"

namespace platform::desktop {

// The files an include's pattern names, as sway expands it (a leading ~, environment
// variables, globs; relative to the including file's folder), never running anything.
QList<SwayConfigFile> SwayIncludedFilesOnDisk(const QString& pattern, const QString& folder);

// The main config file with the text sway says it loaded (get_config), at the path sway names
// (get_version's loaded_config_file_name). Where it names none, the first of sway's own places
// (~/.sway/config, $XDG_CONFIG_HOME/sway/config, …, /etc/sway/config) whose file holds that
// text, else the first that exists: relative includes are read from its folder.
SwayConfigFile SwayMainConfig(const QString& loadedText, const QString& loadedPath);

}  // namespace platform::desktop
