// DOS paths: normalising, the current drive and folders, and the mapping to host paths.

#include "platform/dosfs/host.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>

namespace platform::dosfs {

namespace {

bool IsDriveLetter(QChar c) {
    const QChar lower = c.toLower();
    return lower >= QLatin1Char('a') && lower <= QLatin1Char('z');
}

// The name of an entry of a host folder that a DOS name stands for: the exact name when it is
// there, else the first (in host order) that differs only in case; empty when none.
QString FindEntry(const QString& hostFolder, const QString& name, bool* isFolder) {
    // Because stat follows links, a link to a folder counts as a folder here, and toHost goes on
    // looking inside it.
    struct stat st {};
    const QByteArray exact = detail::HostBytes(detail::HostJoin(hostFolder, name));
    if (::stat(exact.constData(), &st) == 0) {
        *isFolder = S_ISDIR(st.st_mode);
        return name;
    }
    *isFolder = false;
    // The exact name is taken even though its target is missing, so the search below cannot swap
    // it for another entry that differs only in case.
    if (::lstat(exact.constData(), &st) == 0)
        return name;  // a dangling link
    QString found;
    const QStringList names =
        QDir(hostFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& candidate : names) {
        // The listing arrives unsorted, so the smallest match is kept to make the result
        // repeatable: for "readme" beside "README" and "Readme", "README" wins because "E" sorts
        // before "e".
        if (candidate.compare(name, Qt::CaseInsensitive) == 0 && (found.isEmpty() || candidate < found))
            found = candidate;
    }
    if (!found.isEmpty())
        *isFolder = detail::HostIsFolder(detail::HostJoin(hostFolder, found));
    return found;
}

// Canonical form of a host path whose end may not exist yet: the existing part resolved,
// the rest appended.
QString CanonicalHostPath(const QString& hostPath) {
    QString head = QDir::cleanPath(QFileInfo(hostPath).absoluteFilePath());
    QString tail;
    while (true) {
        // canonicalFilePath is empty for a path that does not exist, so each round moves one name
        // from head to tail. With only /home/u present, /home/u/new/a.txt ends as head /home/u and
        // tail new/a.txt.
        const QString canonical = QFileInfo(head).canonicalFilePath();
        if (!canonical.isEmpty())
            return tail.isEmpty() ? canonical : detail::HostJoin(canonical, tail);
        // HostParent gives "/" for "/" itself, so without this exit the loop would never end.
        if (head == QLatin1String("/"))
            return QDir::cleanPath(hostPath);
        const QString name = detail::HostName(head);
        tail = tail.isEmpty() ? name : name + QLatin1Char('/') + tail;
        head = detail::HostParent(head);
    }
}

}  // namespace

// Works on the text alone and never touches the disk. With c: current and its folder "docs\old",
// "..\a.txt" becomes "c:\docs\a.txt".
QString DosFs::absolute(const QString& dosPath) const {
    QString path = dosPath;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QChar drive = currentDrive_;
    if (path.size() >= 2 && path[1] == QLatin1Char(':') && IsDriveLetter(path[0])) {
        drive = path[0].toLower();
        path = path.mid(2);
    }
    QStringList parts;
    // A path without a leading backslash starts from the current folder of its own drive, so "d:x"
    // depends on the folder of d:, not on that of the current drive. A drive with no entry starts
    // at its root.
    if (!path.startsWith(QLatin1Char('\\')))
        parts = currentFolders_.value(drive).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString& part : path.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            // At the root ".." has nothing to remove and is dropped, so the result stays on the
            // drive.
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return QString(drive) + QStringLiteral(":\\") + parts.join(QLatin1Char('\\'));
}

// Gives an empty string when the drive has no host folder or a component is a reserved name. The
// path need not exist.
QString DosFs::toHost(const QString& dosPath) const {
    const detail::DosPath path = detail::SplitAbsolute(absolute(dosPath));
    QString host = driveHostFolder(path.drive);
    if (host.isEmpty())
        return {};
    bool lookUp = detail::HostIsFolder(host);
    for (const QString& part : path.parts) {
        if (detail::IsReservedName(part))
            return {};
        bool isFolder = false;
        const QString found = lookUp ? FindEntry(host, part, &isFolder) : QString();
        host = detail::HostJoin(host, found.isEmpty() ? part : found);
        // After the first component that is missing or no folder, the remaining ones keep the
        // caller's spelling without a disk search.
        lookUp = isFolder;
    }
    return host;
}

std::optional<QString> DosFs::toDos(const QString& hostPath) const {
    if (hostPath.isEmpty())
        return std::nullopt;
    const QString canonical = CanonicalHostPath(hostPath);
    QChar best;
    qsizetype bestLength = -1;
    for (QChar letter : drives()) {
        if (!driveReady(letter))
            continue;
        const QString root = driveHostFolder(letter);
        // The added slash keeps a root /home/u from claiming /home/u2.
        const bool inside = root == QLatin1String("/") || canonical == root ||
                            canonical.startsWith(root + QLatin1Char('/'));
        if (inside && root.size() > bestLength) {
            best = letter;
            bestLength = root.size();
        }
    }
    if (best.isNull())
        return std::nullopt;
    const QString root = driveHostFolder(best);
    // For the root folder itself mid starts past the end and yields nothing, which leaves just
    // "c:\".
    QString rest = root == QLatin1String("/") ? canonical.mid(1) : canonical.mid(root.size() + 1);
    if (rest.contains(QLatin1Char('\\')))
        return std::nullopt;  // no DOS path can name it
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QString(best) + QStringLiteral(":\\") + rest;
}

// ---- current drive and folders ------------------------------------------------------------

bool DosFs::setCurrentDrive(QChar letter) {
    if (!IsDriveLetter(letter) || !driveReady(letter))
        return false;
    currentDrive_ = letter.toLower();
    return true;
}

QString DosFs::currentFolder() const { return currentFolderOf(currentDrive_); }

QString DosFs::currentFolderOf(QChar letter) const {
    const QChar drive = letter.toLower();
    return QString(drive) + QStringLiteral(":\\") + currentFolders_.value(drive);
}

// Changes only the folder remembered for the path's drive; the current drive stays as it is.
bool DosFs::changeFolder(const QString& dosPath) {
    const QString full = absolute(dosPath);
    const detail::DosPath path = detail::SplitAbsolute(full);
    if (!driveReady(path.drive) || !isFolder(full))
        return false;
    // Kept without drive or leading backslash, the form absolute and currentFolderOf build on; the
    // root is an empty string.
    currentFolders_.insert(path.drive, path.parts.join(QLatin1Char('\\')));
    return true;
}

// ---- path helpers -----------------------------------------------------------------------------

QString JoinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    // A root such as "c:\" already ends in a backslash, and a second one would be doubled.
    if (folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('\\') + name;
}

bool IsValidFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || detail::IsReservedName(name))
        return false;
    for (QChar c : name) {
        // Separators and wildcards are refused too, so only a single plain name passes, never a
        // path or a pattern.
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

}  // namespace platform::dosfs
