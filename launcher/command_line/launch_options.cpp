#include "launcher/command_line/launch_options.h"

namespace launcher {

const char* const HelpText =
    "Usage: velmos.exe [--show]\n"
    "Starts the Velmo Strell command bar. When one already runs on this prefix, it is shown\n"
    "instead, with the keyboard focus in its command box, and this start ends.\n"
    "\n"
    "  --show    show the running command bar (start one when none runs); bind this to a key\n"
    "            in the desktop's keyboard settings to raise the bar from anywhere\n"
    "  --help    print this help and end\n";

namespace {

LaunchOptions Refused(const QString& what) {
    return {LaunchOptions::Action::Refuse,
            QStringLiteral("velmos.exe: %1\nTry 'velmos.exe --help' for the options.\n").arg(what)};
}

}  // namespace

LaunchOptions ParseLaunchOptions(const QStringList& arguments) {
    LaunchOptions options;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--show"))
            continue;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            options.action = LaunchOptions::Action::Help;
        else if (argument.startsWith(QLatin1Char('-')))
            return Refused(QStringLiteral("unknown option '%1'").arg(argument));
        else
            return Refused(QStringLiteral("unexpected argument '%1'").arg(argument));
    }
    return options;
}

LaunchOptions ParseLaunchOptions(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return ParseLaunchOptions(arguments);
}

}  // namespace launcher
