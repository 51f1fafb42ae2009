/*
 * Turns a program name into an executable's path, or an empty string.
 */
#include "platform/shell/program_lookup.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace platform::shell {

QString ResolveProgram(const QString& program) {
    if (program.isEmpty())
        return QString();
    // A slash makes it a path, so PATH is not searched.
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

}  // namespace platform::shell
