#pragma once
// The search for a document in the documents folder and the folders below it.

#include "launcher/app/launch_target.h"

#include <QString>

#include <optional>

namespace launcher {

class Services;

// Looks for the file name (which may hold wildcards) in DocsFolder, then walks the folders
// below it: the document's path and its folder, when found. The launcher state's FolderWalker
// follows the walk.
std::optional<LaunchTarget> DocumentSearch(Services& services, const QString& name);

}  // namespace launcher
