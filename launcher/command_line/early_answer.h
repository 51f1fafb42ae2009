#pragma once
// What either program answers from its command line alone, before it starts anything.

#include "launcher/command_line/launch_options.h"

#include <optional>

namespace launcher {

// Prints the help, the version, a refusal or the missing display and gives the status to
// end with; nothing when the program is to start.
std::optional<int> AnswerFromCommandLine(Program program, int argc, char** argv);

}  // namespace launcher
