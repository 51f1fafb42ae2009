#pragma once
// The user's own documents folder, which a new prefix's c:\my documents links to.

#include <string>

namespace launcher::starter {

// `xdg-user-dir DOCUMENTS`, else ~/Documents: the first that is a folder. Never the home
// folder itself (xdg-user-dir's answer when no documents folder is set) nor a folder that
// holds the prefix: the documents list walks the whole folder, and would come round to the
// prefix again through the link. Empty when none fits.
std::string DocumentsFolderToLink(const std::string& prefix);

}  // namespace launcher::starter
