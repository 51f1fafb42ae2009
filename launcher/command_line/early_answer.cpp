/*
 * Settles the cases that need only the parsed command line and the environment. Each settled case
 * prints its text and gives an exit status: 0 for help or version, 2 for a refused command line, 1
 * for a bad key or no display. An empty result tells the caller to carry on.
 */
#include "launcher/command_line/early_answer.h"

#include "launcher/command_line/display_check.h"
#include "platform/desktop/keys/key_combination_text.h"

#include <cstdio>

namespace launcher {

std::optional<std::string> KeyRefusal(Program program, const std::string& key) {
    // The word none is tested first, so it passes without having to parse as a combination.
    if (RemovesKey(key) || platform::desktop::ParseKeyCombinationText(key))
        return std::nullopt;
    return std::string(ProgramName(program)) + ": '" + key +
           "' is no key combination: modifiers (ctrl, alt, shift, super) joined by '+', then a key by its "
           "X name, such as ctrl+alt+space; or none\n";
}

std::optional<int> AnswerFromCommandLine(Program program, int argc, char** argv) {
    return AnswerFromCommandLine(program, ParseLaunchOptions(program, argc, argv));
}

std::optional<int> AnswerFromCommandLine(Program program, const LaunchOptions& options) {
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
    case LaunchOptions::Action::SetKey:
        // Checking the key here ends a bad one before the caller opens the prefix to store it.
        if (const auto refusal = KeyRefusal(program, options.key)) {
            std::fputs(refusal->c_str(), stderr);
            return 1;
        }
        return std::nullopt;  // a key needs no display
    case LaunchOptions::Action::Start:
        break;
    }
    // Only a plain start gets this far. No plugin is passed because MissingDisplay does not look
    // at it.
    if (const auto missing = MissingDisplay(program, DisplayEnvironment::current())) {
        std::fputs(missing->c_str(), stderr);
        return 1;
    }
    return std::nullopt;
}

}  // namespace launcher
