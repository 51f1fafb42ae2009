#pragma once
// Where the user's prefix lies when nothing else is said: plain C++, for the programs that
// find it before Qt starts or without Qt.

#include <string>

namespace platform::prefix {

// $VELMO_PREFIX, else $XDG_DATA_HOME/velmo-strell, else ~/.local/share/velmo-strell.
std::string DefaultPrefix();

}  // namespace platform::prefix
