#include "platform/shelllink/autostart_entry.h"

#include "platform/dosfs/dosfs.h"
#include "platform/shell/runner_program.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform::shelllink {

namespace {

// One argument of an Exec line: always quoted; inside the quotes ", `, $ and \ take a
// backslash, and % is doubled so it is no field code.
QString ExecArgument(const QString& argument) {
    QString quoted = QStringLiteral("\"");
    for (QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

// A string value of the entry file: backslash, newline, tab and carriage return escaped.
// Undone by the reader before the Exec quoting is.
QString StringValue(const QString& text) {
    QString value;
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\': value += QLatin1String("\\\\"); break;
        case '\n': value += QLatin1String("\\n"); break;
        case '\t': value += QLatin1String("\\t"); break;
        case '\r': value += QLatin1String("\\r"); break;
        default: value += c;
        }
    }
    return value;
}

}  // namespace

QString AutostartFolder() {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base = QDir::isAbsolutePath(config) ? config : QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/autostart");
}

QString AutostartFileName(const QString& canonicalPrefix) {
    const QByteArray hash = QCryptographicHash::hash(canonicalPrefix.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("velmo-strell-") + QString::fromLatin1(hash.toHex().left(16)) +
           QStringLiteral(".desktop");
}

QByteArray AutostartEntryText(const QString& runnerHostPath, const QString& prefixHostFolder) {
    const QString exec = ExecArgument(runnerHostPath) + QLatin1Char(' ') + shell::RunnerStartUpOption() +
                         QLatin1Char(' ') + shell::RunnerPrefixOption() + QLatin1Char(' ') +
                         ExecArgument(prefixHostFolder);
    // The icon is the package's, by its name in the icon theme and never by a path, which would
    // go stale with a build or prefix folder; where the package is not installed, the desktop
    // shows its usual icon for a program until it is.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Velmo Strell\n"
                                        "Comment=Starts the programs in the start-up folder of the prefix ") +
                         StringValue(prefixHostFolder) +
                         QStringLiteral("\nIcon=velmo-strell\nExec=") + StringValue(exec) +
                         QStringLiteral("\nTerminal=false\n");
    return text.toUtf8();
}

bool RegisterStartUpFolder(dosfs::DosFs& fs) {
    shell::PlaceRunnerInPrefix(fs);  // without one there, the entry waits for the installed copy
    const QString runner = fs.toHost(shell::RunnerInSystemFolder());
    const QString prefix = QFileInfo(fs.prefix()).canonicalFilePath();
    if (runner.isEmpty() || prefix.isEmpty())
        return false;

    const QString folder = AutostartFolder();
    if (!QDir().mkpath(folder))
        return false;
    const QString path = QDir(folder).filePath(AutostartFileName(prefix));
    const QByteArray text = AutostartEntryText(runner, prefix);
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text)
        return true;
    QSaveFile entry(path);
    return entry.open(QIODevice::WriteOnly) && entry.write(text) == text.size() && entry.commit();
}

}  // namespace platform::shelllink
