#include "launcher/command_line/launch_options.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

using launcher::LaunchOptions;
using Action = LaunchOptions::Action;

TEST(LaunchOptionsTest, Arguments) {
    const char* const refusedOption = "velmos.exe: unknown option '%1'\nTry 'velmos.exe --help' for the options.\n";
    const char* const refusedArgument =
        "velmos.exe: unexpected argument '%1'\nTry 'velmos.exe --help' for the options.\n";
    const struct {
        QStringList arguments;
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
        {{"--SHOW"}, Action::Refuse, refusedOption, "--SHOW"},
        {{"--show=1"}, Action::Refuse, refusedOption, "--show=1"},
        {{"-show"}, Action::Refuse, refusedOption, "-show"},
        {{"--"}, Action::Refuse, refusedOption, "--"},
        {{"-platform", "offscreen"}, Action::Refuse, refusedOption, "-platform"},
        {{"--help", "--bogus"}, Action::Refuse, refusedOption, "--bogus"},
        {{"show"}, Action::Refuse, refusedArgument, "show"},
        {{"--show", "c:\\velmos"}, Action::Refuse, refusedArgument, "c:\\velmos"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const LaunchOptions options = launcher::ParseLaunchOptions(c.arguments);
        EXPECT_EQ(c.action, options.action);
        const QString problem =
            c.problem ? QString::fromLatin1(c.problem).arg(QString::fromLatin1(c.refusedText)) : QString();
        EXPECT_EQ(problem, options.problem);
    }
}

}  // namespace
