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
    for (const detail::HostEntry& entry : detail::hostEntries(hostPath_, &exists_))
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

QString FolderView::firstMatch(const QString& pattern, unsigned attributes) const {
    QStringList matches;
    for (const Entry& entry : entries_) {
        if ((!entry.folder || (attributes & Directory)) && matchesDosPattern(entry.name, pattern))
            matches.append(entry.name);
    }
    std::sort(matches.begin(), matches.end(), detail::comesBeforeInDirectoryOrder);
    for (const QString& name : matches) {
        const unsigned stored = detail::readStored(fs_->attributeStore(), detail::hostJoin(hostPath_, name));
        if (!(stored & Hidden & ~attributes) && !(stored & System & ~attributes))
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

}  // namespace platform::dosfs
