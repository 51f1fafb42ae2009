#pragma once
// The search for a document in the documents folder and the folders below it.

#include <QString>

namespace launcher {

class Application;

// Looks for the file name (which may hold wildcards) in DocsFolder, then walks the folders
// below it. When found, ResolvedTarget is the document's path and ResolvedFolder its folder.
// Gives whether the document was found.
bool DocumentSearch(Application& app, const QString& name);

}  // namespace launcher
