#include "launcher/settings/hotkey_setting.h"

#include "launcher/settings/settings_files.h"

#include <QDir>
#include <QFileInfo>

namespace launcher {

namespace {

bool Within(const QString& path, const QString& folder) {
    return !path.isEmpty() && !folder.isEmpty() && (path == folder || path.startsWith(folder + QLatin1Char('/')));
}

// Where a link leads, as a canonical path when it leads to something; empty for no link.
QString LinkTarget(const QString& host) {
    const QFileInfo info(host);
    if (!info.isSymLink())
        return {};
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteDir().absoluteFilePath(info.symLinkTarget())) : canonical;
}

}  // namespace

QString ReadHotkeySetting(const platform::dosfs::DosFs& fs) {
    return ReadOneValueFile(fs, QStringLiteral("hotkey.vlm")).value_or(QString());
}

std::optional<QString> StoreHotkeySetting(platform::dosfs::DosFs& fs, const QString& installDir,
                                          const QString& combination) {
    const QString file = platform::dosfs::JoinPath(installDir, QStringLiteral("hotkey.vlm"));
    const QString host = fs.toHost(file);
    if (host.isEmpty())
        return QStringLiteral("%1 is on no drive of the prefix").arg(file);
    if (combination.isEmpty()) {
        // A link goes itself; what it names stays.
        if (fs.isFile(file) && !fs.removeFile(file))
            return QStringLiteral("cannot remove %1").arg(file);
        return std::nullopt;
    }
    // The key is this prefix's setting: a write through a link would change a file elsewhere.
    const QString target = LinkTarget(host);
    if (!target.isEmpty() && !Within(target, QFileInfo(fs.prefix()).canonicalFilePath()))
        return QStringLiteral("%1 is a link to %2, outside the prefix; it is left as it is").arg(file, target);
    if (!WriteOneValueFile(fs, file, combination))
        return QStringLiteral("cannot write %1").arg(file);
    return std::nullopt;
}

}  // namespace launcher
