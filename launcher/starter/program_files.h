#pragma once
// Which shipped files are the program's own, and which the user's once installed.

#include <string_view>

namespace launcher::starter {

// The launcher and the files it ships that nobody edits: replaced by each newer version. Any
// other shipped file (databases, the window position) becomes the user's own once copied,
// and so does a file a later version ships that this list does not know.
bool IsProgramFile(std::string_view name);

}  // namespace launcher::starter
