#include "platform/desktop/sway_config_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <glob.h>

namespace platform::desktop {

namespace {

QString TextOf(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// $NAME and ${NAME} from the environment; an unset one is empty, as in a shell.
QString WithEnvironment(const QString& pattern) {
    static const QRegularExpression variable(QStringLiteral(R"(\$(?:\{([A-Za-z_][A-Za-z0-9_]*)\}|([A-Za-z_][A-Za-z0-9_]*)))"));
    QString out;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& match : variable.globalMatch(pattern)) {
        out += pattern.mid(at, match.capturedStart() - at);
        const QString name = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        out += qEnvironmentVariable(name.toLatin1().constData());
        at = match.capturedEnd();
    }
    return out + pattern.mid(at);
}

QStringList SwayConfigPlaces() {
    const QString home = QDir::homePath();
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        configHome = home + QStringLiteral("/.config");
    QStringList places;
    places << home + QStringLiteral("/.sway/config") << configHome + QStringLiteral("/sway/config")
           << home + QStringLiteral("/.i3/config") << configHome + QStringLiteral("/i3/config")
           << QStringLiteral("/etc/sway/config") << QStringLiteral("/etc/i3/config");
    return places;
}

}  // namespace

QList<SwayConfigFile> SwayIncludedFilesOnDisk(const QString& pattern, const QString& folder) {
    QString expanded = pattern.trimmed();
    if (expanded == QLatin1String("~") || expanded.startsWith(QLatin1String("~/")))
        expanded = QDir::homePath() + expanded.mid(1);
    expanded = WithEnvironment(expanded);
    if (!QFileInfo(expanded).isAbsolute())
        expanded = folder + QLatin1Char('/') + expanded;
    QList<SwayConfigFile> files;
    glob_t matches{};
    if (::glob(QFile::encodeName(expanded).constData(), 0, nullptr, &matches) == 0)
        for (std::size_t i = 0; i < matches.gl_pathc; ++i) {
            const QString path = QFile::decodeName(matches.gl_pathv[i]);
            // By its own path: one file reached through links is still read once.
            if (QFileInfo(path).isFile())
                files.append({QFileInfo(path).canonicalFilePath(), TextOf(path)});
        }
    ::globfree(&matches);
    return files;
}

SwayConfigFile SwayMainConfig(const QString& loadedText, const QString& loadedPath) {
    if (!loadedPath.isEmpty())
        return {loadedPath, loadedText};
    const QStringList places = SwayConfigPlaces();
    for (const QString& place : places)
        if (QFileInfo(place).isFile() && TextOf(place) == loadedText)
            return {QFileInfo(place).absoluteFilePath(), loadedText};
    for (const QString& place : places)
        if (QFileInfo(place).isFile())
            return {QFileInfo(place).absoluteFilePath(), loadedText};
    return {QDir::homePath() + QStringLiteral("/.config/sway/config"), loadedText};
}

}  // namespace platform::desktop
