/*
 * Turns the arguments into one LaunchOptions value and holds the texts for help, version and
 * refusals. Parsing prints nothing: a refusal travels as an action with its finished message, and
 * the caller prints it and picks the exit status. The program name runs through the texts, so both
 * programs share one parser and one option list. The key is passed on as typed; whether it is a
 * valid combination is checked elsewhere.
 */
#include "launcher/command_line/launch_options.h"

#include <iterator>

namespace launcher {

namespace {

const char* const Options =
    "  --show     show the running command bar (start one when none runs); bind this to a key\n"
    "             in the desktop's keyboard settings to raise the bar from anywhere\n"
    "  --set-key COMBINATION\n"
    "             make the combination (such as ctrl+alt+space) the launcher's own key on\n"
    "             this prefix: it is written to hotkey.vlm in the launcher's install folder,\n"
    "             and a running launcher takes it at once; --set-key none takes the key away\n"
    "  --version  print the name and version and end\n"
    "  --help     print this help and end\n"
    "\n"
    "Environment:\n"
    "  VELMO_PREFIX  the folder that holds the DOS drives (dosdevices/c:, ...) the launcher\n"
    "                works on; by default $XDG_DATA_HOME/velmo-strell, and without\n"
    "                XDG_DATA_HOME ~/.local/share/velmo-strell\n";

const char* const StarterText =
    "On its first start on a prefix it makes the prefix, with the launcher in c:\\velmos and\n"
    "c:\\my documents linked to your documents folder; later starts bring the launcher's own\n"
    "files there up to date and leave your shortcuts, settings and passwords as they are.\n";

LaunchOptions Refused(Program program, const std::string& what) {
    const std::string name = ProgramName(program);
    // The message carries its own line breaks because it is printed as it stands. The key stays
    // empty in a refusal.
    return {LaunchOptions::Action::Refuse, name + ": " + what + "\nTry '" + name + " --help' for the options.\n", {}};
}

}  // namespace

const char* ProgramName(Program program) { return program == Program::Starter ? "velmo-strell" : "velmos.exe"; }

bool RemovesKey(const std::string& key) { return key == "none"; }

LaunchOptions ParseLaunchOptions(Program program, const std::vector<std::string>& arguments) {
    using Action = LaunchOptions::Action;
    LaunchOptions options;
    bool keyGiven = false;
    for (auto at = arguments.begin(); at != arguments.end(); ++at) {
        const std::string& argument = *at;
        // Showing the running bar is already what a plain start does, so the option changes
        // nothing and may be repeated or combined with others.
        if (argument == "--show")
            continue;
        // Help wins over version and version over setting a key, in whichever order they come. The
        // loop still reads on, so --help followed by an unknown option is refused.
        if (argument == "--help" || argument == "-h")
            options.action = Action::Help;
        else if (argument == "--version")
            options.action = options.action == Action::Help ? options.action : Action::Version;
        else if (argument == "--set-key" || argument.starts_with("--set-key=")) {
            // Both spellings are taken: the value after an equals sign, or the next argument.
            const bool joined = argument != "--set-key";
            // This has to come before the iterator is advanced below, which would otherwise read
            // past the last argument.
            if (!joined && std::next(at) == arguments.end())
                return Refused(program, "option '--set-key' needs a key combination, or none");
            if (keyGiven)
                return Refused(program, "option '--set-key' given twice");
            keyGiven = true;
            // The value starts after the first equals sign: --set-key=ctrl+alt+k has it at index
            // 9, so the key is the text from index 10. In the separate form the next argument is
            // consumed whatever it looks like, even if it starts with a dash.
            options.key = joined ? argument.substr(argument.find('=') + 1) : *++at;
            if (options.action == Action::Start)
                options.action = Action::SetKey;
        } else if (argument.starts_with('-'))
            return Refused(program, "unknown option '" + argument + "'");
        else
            return Refused(program, "unexpected argument '" + argument + "'");
    }
    // Keeps the key empty for other actions, as with --set-key none --help, where help has won.
    if (options.action != Action::SetKey)
        options.key.clear();
    return options;
}

LaunchOptions ParseLaunchOptions(Program program, int argc, char** argv) {
    // The program name is skipped only if there is one; with argc 0 the range is empty instead of
    // running backwards.
    return ParseLaunchOptions(program, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}

std::string HelpText(Program program) {
    const std::string name = ProgramName(program);
    // Only the starter's help has the paragraph on preparing a prefix; the option list closes the
    // text for both programs.
    return "Usage: " + name + " [--show]\n"
           "       " + name + " --set-key COMBINATION|none\n"
           "Starts the Velmo Strell command bar. When one already runs on this prefix, it is shown\n"
           "instead, with the keyboard focus in its command box, and this start ends.\n" +
           (program == Program::Starter ? StarterText : "") + "\n" + Options;
}

// The pieces are joined as adjacent literals, so VELMO_VERSION must be defined as a quoted string.
std::string VersionText() { return "Velmo Strell " VELMO_VERSION "\n"; }

}  // namespace launcher
