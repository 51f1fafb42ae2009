#pragma once
// What either program answers from its command line alone, before it starts anything.

#include "launcher/command_line/launch_options.h"

#include <optional>
#include <string>

namespace launcher {

// Prints the help, the version, a refusal or the missing display and gives the status to
// end with; nothing when the program is to start, or to set a key that is a combination.
std::optional<int> AnswerFromCommandLine(Program program, const LaunchOptions& options);
std::optional<int> AnswerFromCommandLine(Program program, int argc, char** argv);

// The line (with its line break) that refuses a key that is no combination; nothing for a
// combination or none.
std::optional<std::string> KeyRefusal(Program program, const std::string& key);

}  // namespace launcher
