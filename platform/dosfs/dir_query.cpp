// Dir-style directory queries and the listings of the file and folder list controls.

#include "platform/dosfs/host.h"
#include "platform/dosfs/wildcard.h"

#include <algorithm>
#include <optional>

namespace platform::dosfs {

namespace {

bool ComesBefore(const DirEntry& a, const DirEntry& b) {
    return detail::ComesBeforeInDirectoryOrder(a.name, b.name);
}

// The entries of a host folder (its listing) whose names pass the test, with their
// attributes, in directory order. Attributes are read only for the entries the names let
// through. The listing is read through a const reference: a kept listing is shared, and
// must not be copied to be read.
template <typename NameTest>
QList<DirEntry> FolderEntries(AttributeStore store, const QString& hostFolder,
                              const QList<detail::HostEntry>& listing, NameTest wanted) {
    QList<DirEntry> out;
    std::optional<detail::FolderAttributes> stored;
    for (const detail::HostEntry& entry : listing) {
        if (!wanted(entry))
            continue;
        if (!stored)
            stored.emplace(store, hostFolder);
        out.append({entry.name, stored->of(entry.name) | (entry.folder ? unsigned(Directory) : 0u)});
    }
    std::sort(out.begin(), out.end(), ComesBefore);
    return out;
}

// The attribute filter of a Dir query: plain files always, the rest only when asked for.
bool PassesFilter(unsigned entry, unsigned asked) {
    for (unsigned bit : {unsigned(Directory), unsigned(Hidden), unsigned(System)}) {
        if ((entry & bit) && !(asked & bit))
            return false;
    }
    return true;
}

bool IsDriveOnly(const QString& path) {
    const QChar letter = path.isEmpty() ? QChar() : path[0].toLower();
    return path.size() == 2 && path[1] == QLatin1Char(':') && letter >= QLatin1Char('a') && letter <= QLatin1Char('z');
}

// Where the last component of a DOS path starts, less one: after the last backslash, or
// after "x:" in a drive-relative path such as "c:*.vlm".
qsizetype LastComponentCut(const QString& path) {
    const qsizetype backslash = path.lastIndexOf(QLatin1Char('\\'));
    if (backslash >= 0)
        return backslash;
    return path.size() >= 2 && path[1] == QLatin1Char(':') ? 1 : -1;
}

QStringList NamesOf(const QList<DirEntry>& entries) {
    QStringList out;
    out.reserve(entries.size());
    for (const DirEntry& entry : entries)
        out.append(entry.name);
    return out;
}

}  // namespace

QList<DirEntry> DosFs::dirEntries(const QString& pathOrPattern, unsigned attributes) const {
    QString given = pathOrPattern;
    given.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (given.isEmpty())
        return {};

    // Split into the folder to look in and what to look for in it: "folder\" and "x:" list the
    // folder, a last component with wildcards is a pattern, anything else names one entry.
    QString folder;
    QString pattern;
    if (given.endsWith(QLatin1Char('\\')) || IsDriveOnly(given)) {
        folder = given;
        pattern = QStringLiteral("*.*");
    } else {
        const qsizetype cut = LastComponentCut(given);
        const QString last = given.mid(cut + 1);
        if (HasWildcards(last)) {
            folder = given.left(cut + 1);
            pattern = last;
        }
    }

    if (pattern.isEmpty()) {
        const QString full = absolute(given);
        if (detail::SplitAbsolute(full).parts.isEmpty())
            return {};  // a root has no name of its own
        const QString host = toHost(full);
        const auto bits = this->attributes(full);
        if (!bits || !PassesFilter(*bits, attributes))
            return {};
        return {{detail::HostName(host), *bits}};
    }

    if (HasWildcards(folder))
        return {};  // wildcards only in the last component
    const QString fullFolder = absolute(folder);
    const QString hostFolder = toHost(fullFolder);
    const std::optional<QList<detail::HostEntry>> listing = detail::HostFolderEntries(hostFolder);
    if (!listing)
        return {};

    const DosPattern matcher(pattern);
    QList<DirEntry> out;
    if ((attributes & Directory) && !detail::SplitAbsolute(fullFolder).parts.isEmpty()) {
        for (const QString& self : {QStringLiteral("."), QStringLiteral("..")}) {
            if (matcher.matches(self))
                out.append({self, Directory});
        }
    }
    const bool foldersAsked = attributes & Directory;
    const auto wanted = [&](const detail::HostEntry& entry) {
        return (foldersAsked || !entry.folder) && matcher.matches(entry.name);
    };
    for (const DirEntry& entry : FolderEntries(store_, hostFolder, *listing, wanted)) {
        if (PassesFilter(entry.attributes, attributes))
            out.append(entry);
    }
    return out;
}

QStringList DosFs::dirNames(const QString& pathOrPattern, unsigned attributes) const {
    return NamesOf(dirEntries(pathOrPattern, attributes));
}

QStringList DosFs::fileList(const QString& folder, const QString& patterns, bool includeHidden) const {
    const QString hostFolder = toHost(folder);
    const std::optional<QList<detail::HostEntry>> listing = detail::HostFolderEntries(hostFolder);
    if (!listing)
        return {};
    QList<DosPattern> wanted;
    for (const QString& pattern : SplitFilePatterns(patterns))
        wanted.append(DosPattern(pattern));
    QStringList out;
    const auto matches = [&](const detail::HostEntry& entry) {
        return !entry.folder &&
               std::any_of(wanted.begin(), wanted.end(), [&](const DosPattern& p) { return p.matches(entry.name); });
    };
    for (const DirEntry& entry : FolderEntries(store_, hostFolder, *listing, matches)) {
        if (!(entry.attributes & System) && (includeHidden || !(entry.attributes & Hidden)))
            out.append(entry.name);
    }
    return out;
}

QStringList DosFs::subfolders(const QString& folder) const { return viewFolder(folder).subfolders(); }

// ---- DirQuery ---------------------------------------------------------------------------------

QString DirQuery::first(const DosFs& fs, const QString& pathOrPattern, unsigned attributes) {
    names_ = fs.dirNames(pathOrPattern, attributes);
    at_ = 0;
    return next();
}

QString DirQuery::next() { return at_ < names_.size() ? names_[at_++] : QString(); }

}  // namespace platform::dosfs
