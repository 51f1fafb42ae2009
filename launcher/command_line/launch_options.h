#pragma once
// The command line of velmos.exe: read before any window exists, so that help and refusals
// need no display.

#include <QString>
#include <QStringList>

namespace launcher {

struct LaunchOptions {
    enum class Action {
        Start,   // no option or --show: show the running command bar, or start one
        Help,    // --help: print HelpText and end
        Refuse,  // an unknown option or an argument: print problem on standard error, status 2
    };
    Action action = Action::Start;
    QString problem;  // for Refuse: what to print, ending in a line break
};

// The arguments after the program name.
LaunchOptions ParseLaunchOptions(const QStringList& arguments);
// The same from main's argument vector, in the local encoding.
LaunchOptions ParseLaunchOptions(int argc, char** argv);

extern const char* const HelpText;

}  // namespace launcher
