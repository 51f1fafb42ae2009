#pragma once
// The command line of velmos.exe and of the velmo-strell command that starts it: read before
// any window exists and without Qt, so that help, the version and refusals need no display.

#include <string>
#include <vector>

namespace launcher {

enum class Program {
    Launcher,  // velmos.exe
    Starter,   // velmo-strell: prepares the user's prefix, then starts or shows the launcher
};
const char* ProgramName(Program program);

struct LaunchOptions {
    enum class Action {
        Start,    // no option or --show: show the running command bar, or start one
        Help,     // --help: print HelpText and end
        Version,  // --version: print VersionText and end
        SetKey,   // --set-key COMBINATION or --set-key none: write or remove hotkey.vlm and end
        Refuse,   // an unknown option or an argument: print problem on standard error, status 2
    };
    Action action = Action::Start;
    std::string problem;  // for Refuse: what to print, ending in a line break
    std::string key;      // for SetKey: the combination as given, or "none"
};

// Whether --set-key's value takes the launcher's own key away.
bool RemovesKey(const std::string& key);

// The arguments after the program name.
LaunchOptions ParseLaunchOptions(Program program, const std::vector<std::string>& arguments);
// The same from main's argument vector.
LaunchOptions ParseLaunchOptions(Program program, int argc, char** argv);

std::string HelpText(Program program);
std::string VersionText();

}  // namespace launcher
