// Folder views: one listing of a folder answers a tree walk's questions about it.

#include "platform/dosfs/host.h"
#include "platform/dosfs/wildcard.h"

#include <algorithm>
#include <optional>

namespace platform::dosfs {

FolderView DosFs::viewFolder(const QString& folder) const {
    FolderView view;
    view.fs_ = this;
    view.dosPath_ = absolute(folder);
    view.hostPath_ = toHost(view.dosPath_);
    view.read();
    return view;
}

void FolderView::read() {
    const std::optional<QList<detail::HostEntry>> entries = detail::hostFolderEntries(hostPath_);
    exists_ = entries.has_value();
    if (!exists_)
        return;
    entries_.reserve(entries->size());
    for (const detail::HostEntry& entry : *entries)
        entries_.append({entry.name, entry.folder});
}

QStringList FolderView::subfolders() const {
    QStringList out;
    for (const Entry& entry : entries_) {
        if (entry.folder)
            out.append(entry.name);
    }
    std::sort(out.begin(), out.end(), detail::comesBeforeInDirectoryOrder);
    return out;
}

FolderView FolderView::subfolder(const QString& name) const {
    FolderView view;
    view.fs_ = fs_;
    view.dosPath_ = joinPath(dosPath_, name);
    view.hostPath_ = detail::hostJoin(hostPath_, name);
    if (exists_)
        view.read();
    return view;
}

namespace {

// The attribute filter of a Dir query for the stored bits of one entry.
bool shownTo(unsigned stored, unsigned asked) { return !(stored & Hidden & ~asked) && !(stored & System & ~asked); }

}  // namespace

QStringList FolderView::namesMatching(const QString& pattern, unsigned attributes) const {
    const DosPattern matcher(pattern);
    QStringList matches;
    for (const Entry& entry : entries_) {
        if ((!entry.folder || (attributes & Directory)) && matcher.matches(entry.name))
            matches.append(entry.name);
    }
    std::sort(matches.begin(), matches.end(), detail::comesBeforeInDirectoryOrder);
    return matches;
}

QString FolderView::firstMatch(const QString& pattern, unsigned attributes) const {
    for (const QString& name : namesMatching(pattern, attributes)) {
        if (shownTo(detail::readStored(fs_->attributeStore(), detail::hostJoin(hostPath_, name)), attributes))
            return name;
    }
    return {};
}

QStringList FolderView::files(bool includeHidden) const {
    QStringList out;
    std::optional<detail::FolderAttributes> stored;
    for (const Entry& entry : entries_) {
        if (entry.folder)
            continue;
        if (!stored)
            stored.emplace(fs_->attributeStore(), hostPath_);
        const unsigned bits = stored->of(entry.name);
        if (!(bits & System) && (includeHidden || !(bits & Hidden)))
            out.append(entry.name);
    }
    std::sort(out.begin(), out.end(), detail::comesBeforeInDirectoryOrder);
    return out;
}

QStringList FolderView::matches(const QString& pattern, unsigned attributes) const {
    const QStringList names = namesMatching(pattern, attributes);
    if (names.isEmpty())
        return {};
    const detail::FolderAttributes stored(fs_->attributeStore(), hostPath_);
    QStringList out;
    for (const QString& name : names) {
        if (shownTo(stored.of(name), attributes))
            out.append(name);
    }
    return out;
}

}  // namespace platform::dosfs
