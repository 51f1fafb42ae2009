#pragma once
// The user's own documents folder, which a new prefix's c:\my documents links to, so that
// the documents never lie inside the prefix, where removing the prefix would take them along.

#include <string>

namespace platform::prefix {

// The desktop's documents folder for a new prefix, made when it does not exist yet:
// - `xdg-user-dir DOCUMENTS`, when that names a folder other than the home itself (its answer
//   when none is set): that folder, made when missing;
// - else ~/Documents; when missing, xdg-user-dirs-update (where installed) sets up the user's
//   folders and its documents folder is taken, else ~/Documents alone is made.
// Never the home folder itself nor a folder that holds the prefix: the documents list walks
// the whole folder, and would come round to the prefix again through the link. Empty when
// none fits or none can be made. The programs it runs inherit no activation token.
std::string DocumentsFolderForNewPrefix(const std::string& prefix);

}  // namespace platform::prefix
