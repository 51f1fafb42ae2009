/*
 * Works on the path text alone and never touches the disk: the first three characters are the
 * root, the rest is split into names.
 */
#include "platform/shelllink/link_paths.h"

#include <QStringList>

namespace platform::shelllink {

namespace {

QStringList PartsBelowRoot(const QString& fullPath) {
    return fullPath.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

}  // namespace

QString RelativeLinkPath(const QString& folder, const QString& target) {
    if (folder.size() < 3 || target.size() < 3 ||
        folder.left(3).compare(target.left(3), Qt::CaseInsensitive) != 0)
        return QString();
    const QStringList from = PartsBelowRoot(folder);
    const QStringList to = PartsBelowRoot(target);
    qsizetype common = 0;
    // Stops before the target's last part, so the file name stays in the result. From "c:\a\b" to
    // "c:\a\x\n.exe" one part is common, one ".." climbs out of b, and the result is "..\x\n.exe".
    while (common < from.size() && common < to.size() - 1 &&
           from[common].compare(to[common], Qt::CaseInsensitive) == 0)
        ++common;

    QStringList parts;
    for (qsizetype i = common; i < from.size(); ++i)
        parts << QStringLiteral("..");
    if (parts.isEmpty())
        parts << QStringLiteral(".");
    parts += to.mid(common);
    return parts.join(QLatin1Char('\\'));
}

QString TargetFolder(const QString& target) {
    const qsizetype cut = target.lastIndexOf(QLatin1Char('\\'));
    // A cut at 2 is the root's own backslash, which has to stay.
    return cut <= 2 ? target.left(3) : target.left(cut);
}

}  // namespace platform::shelllink
