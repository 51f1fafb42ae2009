/*
 * Tests the parsing of the command line, the texts answered from it and the choice of display from
 * the environment. Each test hands plain values to functions and checks what they return, so no
 * window or display is opened. The parser settles on an action and fills in a problem text when it
 * refuses. Whether a key it took as a value is a real combination is a separate step, KeyRefusal.
 */
#include "launcher/command_line/display_check.h"
#include "launcher/command_line/early_answer.h"
#include "launcher/command_line/launch_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using launcher::DisplayEnvironment;
using launcher::LaunchOptions;
using launcher::Program;
using Action = LaunchOptions::Action;

// Takes a copy, so the template stays whole. The text must hold %1: without it find gives npos and
// replace throws std::out_of_range.
std::string Replaced(std::string text, const std::string& with) {
    text.replace(text.find("%1"), 2, with);
    return text;
}

// The action goes by rank, not by order: a refused argument beats help, help beats version, and
// version beats a plain start. So '--version --help' and '--help --version' both give Help, and
// '--help --bogus' is refused for --bogus.
TEST(LaunchOptionsTest, Arguments) {
    // A leading dash decides which message is due: '-v' and even a bare '--' are unknown options,
    // 'show' is an unexpected argument. For '-platform offscreen' the message names -platform, the
    // first of the two.
    const char* const refusedOption = "velmos.exe: unknown option '%1'\nTry 'velmos.exe --help' for the options.\n";
    const char* const refusedArgument =
        "velmos.exe: unexpected argument '%1'\nTry 'velmos.exe --help' for the options.\n";
    const struct {
        std::vector<std::string> arguments;
        Action action;
        const char* problem;  // with %1 for the refused argument
        const char* refusedText;
    } cases[] = {
        {{}, Action::Start, nullptr, nullptr},
        {{"--show"}, Action::Start, nullptr, nullptr},
        {{"--show", "--show"}, Action::Start, nullptr, nullptr},
        {{"--help"}, Action::Help, nullptr, nullptr},
        {{"-h"}, Action::Help, nullptr, nullptr},
        {{"--show", "--help"}, Action::Help, nullptr, nullptr},
        {{"--version"}, Action::Version, nullptr, nullptr},
        {{"--show", "--version"}, Action::Version, nullptr, nullptr},
        {{"--version", "--help"}, Action::Help, nullptr, nullptr},
        {{"--help", "--version"}, Action::Help, nullptr, nullptr},
        {{"-v"}, Action::Refuse, refusedOption, "-v"},
        {{"--SHOW"}, Action::Refuse, refusedOption, "--SHOW"},
        {{"--show=1"}, Action::Refuse, refusedOption, "--show=1"},
        {{"-show"}, Action::Refuse, refusedOption, "-show"},
        {{"--"}, Action::Refuse, refusedOption, "--"},
        {{"-platform", "offscreen"}, Action::Refuse, refusedOption, "-platform"},
        {{"--help", "--bogus"}, Action::Refuse, refusedOption, "--bogus"},
        {{"--version", "--bogus"}, Action::Refuse, refusedOption, "--bogus"},
        {{"show"}, Action::Refuse, refusedArgument, "show"},
        {{"--show", "c:\\velmos"}, Action::Refuse, refusedArgument, "c:\\velmos"},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const std::string& a : c.arguments)
            joined += a + " ";
        SCOPED_TRACE(joined);
        const LaunchOptions options = launcher::ParseLaunchOptions(Program::Launcher, c.arguments);
        EXPECT_EQ(c.action, options.action);
        // An accepted row has null for both texts, so the conditional has to come before Replaced,
        // which would build a string from a null pointer.
        EXPECT_EQ(c.problem ? Replaced(c.problem, c.refusedText) : std::string(), options.problem);
    }
    EXPECT_EQ("velmo-strell: unknown option '--bogus'\nTry 'velmo-strell --help' for the options.\n",
              launcher::ParseLaunchOptions(Program::Starter, {"--bogus"}).problem);
}

// --set-key takes the next argument as its value whatever it looks like, so '--set-key --help'
// sets the key --help. Help and version still win over a complete --set-key, and the key then
// comes back empty.
TEST(LaunchOptionsTest, SetKey) {
    const char* const needsValue =
        "velmo-strell: option '--set-key' needs a key combination, or none\nTry 'velmo-strell --help' for the options.\n";
    const char* const twice = "velmo-strell: option '--set-key' given twice\nTry 'velmo-strell --help' for the options.\n";
    const struct {
        std::vector<std::string> arguments;
        Action action;
        // Empty for the rows that set no key, but also for '--set-key=', which is SetKey with an
        // empty value. The action, not an empty key, tells the two apart.
        const char* key;
        const char* problem;
    } cases[] = {
        {{"--set-key", "ctrl+alt+space"}, Action::SetKey, "ctrl+alt+space", ""},
        {{"--set-key=ctrl+alt+space"}, Action::SetKey, "ctrl+alt+space", ""},
        {{"--set-key", "none"}, Action::SetKey, "none", ""},
        {{"--show", "--set-key", "alt+a"}, Action::SetKey, "alt+a", ""},
        {{"--set-key", "--help"}, Action::SetKey, "--help", ""},  // the value, refused as no combination
        {{"--set-key", "alt+a", "--help"}, Action::Help, "", ""},
        {{"--version", "--set-key", "alt+a"}, Action::Version, "", ""},
        {{"--set-key=", "--show"}, Action::SetKey, "", ""},
        {{"--set-key"}, Action::Refuse, "", needsValue},
        {{"--set-key", "alt+a", "--set-key", "alt+b"}, Action::Refuse, "", twice},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const std::string& a : c.arguments)
            joined += a + " ";
        SCOPED_TRACE(joined);
        const LaunchOptions options = launcher::ParseLaunchOptions(Program::Starter, c.arguments);
        EXPECT_EQ(c.action, options.action);
        EXPECT_EQ(c.key, options.key);
        EXPECT_EQ(c.problem, options.problem);
    }
}

// KeyRefusal gives nullopt for a key it accepts, else the finished line with its newline. The
// empty key and --help are values that the parser lets through in the SetKey table; they are
// stopped here. Case counts for the word none: 'None' is refused.
TEST(LaunchOptionsTest, AKeyThatIsNoCombinationIsRefusedInOneLine) {
    for (const std::string key : {"ctrl+alt+space", "none", "super+F12"})
        EXPECT_EQ(std::nullopt, launcher::KeyRefusal(Program::Starter, key)) << key;
    const struct { Program program; const char* key; } refused[] = {
        {Program::Starter, "ctrl+alt+nokey"}, {Program::Launcher, ""}, {Program::Starter, "None"},
        {Program::Launcher, "--help"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(std::string(launcher::ProgramName(c.program)) + ": '" + c.key +
                      "' is no key combination: modifiers (ctrl, alt, shift, super) joined by '+', then a key by "
                      "its X name, such as ctrl+alt+space; or none\n",
                  launcher::KeyRefusal(c.program, c.key));
}

TEST(LaunchOptionsTest, HelpNamesTheProgramThePrefixVariableAndTheDefaultPrefix) {
    for (const Program program : {Program::Launcher, Program::Starter}) {
        const std::string help = launcher::HelpText(program);
        SCOPED_TRACE(help);
        // Position 0 means that the help begins with the usage line.
        EXPECT_EQ(0u, help.find(std::string("Usage: ") + launcher::ProgramName(program) + " [--show]\n"));
        for (const char* named : {"--show", "--set-key", "hotkey.vlm", "--version", "--help", "VELMO_PREFIX", "$XDG_DATA_HOME/velmo-strell",
                                  "~/.local/share/velmo-strell"})
            EXPECT_NE(std::string::npos, help.find(named)) << named;
        // Both sides are booleans, so the example path must be in the starter's help and must be
        // absent from the launcher's.
        EXPECT_EQ(program == Program::Starter, help.find("c:\\my documents") != std::string::npos);
    }
    // The version itself comes from debian/changelog; the sessions compare it with that.
    EXPECT_THAT(launcher::VersionText(), testing::MatchesRegex("Velmo Strell [0-9]+(\\.[0-9]+)+\n"));
}

// One variable that is set is enough for the display not to be missing, even if the plugin cannot
// use it: WAYLAND_DISPLAY with xcb gives no problem text, yet neither UsesX11 nor UsesWayland
// holds. A platform such as offscreen needs no variable.
TEST(LaunchOptionsTest, AMissingDisplayIsOneLineNamingBothVariables) {
    const std::string missing =
        "velmos.exe: no graphical display to show the command bar on: neither DISPLAY nor WAYLAND_DISPLAY is set\n";
    const struct {
        DisplayEnvironment environment;
        bool isMissing;
        bool usesX11;
        bool usesWayland;
    } cases[] = {
        {{"", "", "", "xcb"}, true, false, false},
        {{":0", "", "", "xcb"}, false, true, false},
        {{"", "wayland-0", "", "wayland"}, false, false, true},
        {{"", "wayland-0", "", "xcb"}, false, false, false},  // no X display to open
        {{":0", "wayland-0", "xcb", "xcb"}, false, true, false},  // the user's xcb under a Wayland session
        {{":0", "wayland-0", "", "wayland"}, false, false, true},
        {{"", "", "wayland", "wayland"}, true, false, false},
        {{":0", "", "offscreen", "offscreen"}, false, false, false},
        {{"", "", "offscreen", "offscreen"}, false, false, false},  // the tests' platform needs none
        {{"", "", "minimal", "minimal"}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment.display + "|" + c.environment.waylandDisplay + "|" + c.environment.qtPlatform + "|" +
                     c.environment.qtPlugin);
        const auto problem = launcher::MissingDisplay(Program::Launcher, c.environment);
        EXPECT_EQ(c.isMissing ? std::optional<std::string>(missing) : std::nullopt, problem);
        EXPECT_EQ(c.usesX11, launcher::UsesX11(c.environment));
        EXPECT_EQ(c.usesWayland, launcher::UsesWayland(c.environment));
    }
    EXPECT_EQ("velmos.exe: cannot connect to the Wayland display 'wayland-9' that WAYLAND_DISPLAY names\n",
              launcher::UnreachableWaylandDisplay(Program::Launcher, {"", "wayland-9", "", ""}));
    EXPECT_EQ("velmo-strell: cannot open the X display ':7' that DISPLAY names\n",
              launcher::UnreachableDisplay(Program::Starter, {":7", "", "", ""}));
}

}  // namespace
