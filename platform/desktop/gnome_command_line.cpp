/*
 * Quotes an argument vector into one shell-style line: the arguments it's and b become 'it'\''s'
 * 'b', and an empty argument stays as ''.
 */
#include "platform/desktop/gnome_command_line.h"

namespace platform::desktop {

QString GnomeCommandLine(const QStringList& arguments) {
    QStringList quoted;
    for (QString argument : arguments) {
        argument.replace(QLatin1Char('\''), QLatin1String("'\\''"));
        quoted << QLatin1Char('\'') + argument + QLatin1Char('\'');
    }
    return quoted.join(QLatin1Char(' '));
}

}  // namespace platform::desktop
