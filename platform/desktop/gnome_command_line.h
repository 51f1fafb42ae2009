#pragma once
// An argument vector as the one command line GNOME's custom shortcuts hold: GNOME splits it
// with the shell's quoting rules (g_shell_parse_argv) and starts the program itself.

#include <QString>
#include <QStringList>

namespace platform::desktop {

// Each argument in single quotes, a quote inside as '\'': blanks, quotes, '$', '%' and
// backslashes in a prefix's path reach the program as they are.
QString GnomeCommandLine(const QStringList& arguments);

}  // namespace platform::desktop
