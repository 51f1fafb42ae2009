/*
 * Turns the parsed command line into an exit status or a go-ahead. Help and version go to standard
 * output with status 0, a refusal to standard error with 2, and a missing display to standard
 * error with 1.
 */
#include "launcher/command_line/early_answer.h"

#include "launcher/command_line/display_check.h"

#include <cstdio>

namespace launcher {

std::optional<int> AnswerFromCommandLine(Program program, int argc, char** argv) {
    const LaunchOptions options = ParseLaunchOptions(program, argc, argv);
    switch (options.action) {
    case LaunchOptions::Action::Help:
        std::fputs(HelpText(program).c_str(), stdout);
        return 0;
    case LaunchOptions::Action::Version:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case LaunchOptions::Action::Refuse:
        std::fputs(options.problem.c_str(), stderr);
        return 2;
    case LaunchOptions::Action::Start:
        break;
    }
    // Tested only for a real start, so --help and --version also work without a display.
    if (const auto missing = MissingDisplay(program, DisplayEnvironment::current())) {
        std::fputs(missing->c_str(), stderr);
        return 1;
    }
    return std::nullopt;
}

}  // namespace launcher
