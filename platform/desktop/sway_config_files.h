#pragma once
// sway's config files on disk: the main file sway loaded, and what its includes name.

#include "platform/desktop/sway_config.h"

namespace platform::desktop {

// The files an include's pattern names, as sway expands it (a leading ~, environment
// variables, globs; relative to the including file's folder), never running anything.
QList<SwayConfigFile> SwayIncludedFilesOnDisk(const QString& pattern, const QString& folder);

// The main config file with the text sway says it loaded (its get_config): the path is the
// first of sway's own places (its -c, then ~/.sway/config, $XDG_CONFIG_HOME/sway/config, …,
// /etc/sway/config) whose file holds that text; without one the text stands alone, and
// relative includes are read from the first of those places that exists.
SwayConfigFile SwayMainConfig(const QString& loadedText);

}  // namespace platform::desktop
