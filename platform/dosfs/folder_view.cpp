// Folder views: one listing of a folder answers a tree walk's questions about it.

#include "platform/dosfs/host.h"
#include "platform/dosfs/wildcard.h"

#include <algorithm>
#include <optional>

namespace platform::dosfs {

// Takes one listing of a host folder and answers pattern, file and subfolder queries from it
// without listing again. Attribute bits come from the store when a query needs them, unless
// readFileAttributes has already copied those of the files into the entries. A view keeps a plain
// pointer to its DosFs, which therefore has to outlive it.
FolderView DosFs::viewFolder(const QString& folder) const {
    FolderView view;
    view.fs_ = this;
    view.dosPath_ = absolute(folder);
    view.hostPath_ = toHost(view.dosPath_);
    view.Read();
    return view;
}

// When the folder cannot be listed, the entries stay empty and the queries simply find nothing.
void FolderView::Read() {
    const std::optional<QList<detail::HostEntry>> entries = detail::HostFolderEntries(hostPath_);
    exists_ = entries.has_value();
    if (!exists_)
        return;
    entries_.reserve(entries->size());
    for (const detail::HostEntry& entry : *entries)
        entries_.append({entry.name, entry.folder});
}

// No attribute filter applies here, so hidden and system folders are included.
QStringList FolderView::subfolders() const {
    QStringList out;
    for (const Entry& entry : entries_) {
        if (entry.folder)
            out.append(entry.name);
    }
    std::sort(out.begin(), out.end(), detail::ComesBeforeInDirectoryOrder);
    return out;
}

// The name is joined to the host path as given, with no search for another case, so it should be
// spelled as subfolders() returns it. Below a folder that does not exist nothing is read, and the
// new view does not exist either.
FolderView FolderView::subfolder(const QString& name) const {
    FolderView view;
    view.fs_ = fs_;
    view.dosPath_ = JoinPath(dosPath_, name);
    view.hostPath_ = detail::HostJoin(hostPath_, name);
    if (exists_)
        view.Read();
    return view;
}

namespace {

// The attribute filter of a Dir query for the stored bits of one entry.
bool ShownTo(unsigned stored, unsigned asked) { return !(stored & Hidden & ~asked) && !(stored & System & ~asked); }

}  // namespace

// Files always pass the type test, folders only when Directory is asked for. Hidden and System are
// left to the callers, since they need the stored bits. The pointers refer into entries_ and hold
// only while that list is unchanged.
QList<const FolderView::Entry*> FolderView::EntriesMatching(const QString& pattern, unsigned attributes) const {
    const DosPattern matcher(pattern);
    QList<const Entry*> matches;
    for (const Entry& entry : entries_) {
        if ((!entry.folder || (attributes & Directory)) && matcher.matches(entry.name))
            matches.append(&entry);
    }
    std::sort(matches.begin(), matches.end(),
              [](const Entry* a, const Entry* b) { return detail::ComesBeforeInDirectoryOrder(a->name, b->name); });
    return matches;
}

// Bits of folders are never copied into the entries, so they are looked up in the store even after
// readFileAttributes.
bool FolderView::StoredKnown(const Entry& entry) const { return fileAttributesRead_ && !entry.folder; }

// Looks up bits one name at a time and stops at the first entry shown, instead of loading the
// attributes of the whole folder as matches() does.
QString FolderView::firstMatch(const QString& pattern, unsigned attributes) const {
    for (const Entry* entry : EntriesMatching(pattern, attributes)) {
        const unsigned bits = StoredKnown(*entry)
                                  ? entry->stored
                                  : detail::ReadStored(fs_->attributeStore(), detail::HostJoin(hostPath_, entry->name));
        if (ShownTo(bits, attributes))
            return entry->name;
    }
    return {};
}

// System is not asked for, so system files stay out even with includeHidden.
QStringList FolderView::files(bool includeHidden) const {
    return matches(QStringLiteral("*.*"), includeHidden ? unsigned(Hidden) : 0u);
}

QStringList FolderView::matches(const QString& pattern, unsigned attributes) const {
    QStringList out;
    std::optional<detail::FolderAttributes> stored;  // read once for all the names
    for (const Entry* entry : EntriesMatching(pattern, attributes)) {
        // The store is opened only at the first entry whose bits are not yet known, so a query
        // without such entries never touches it.
        if (!StoredKnown(*entry) && !stored)
            stored.emplace(fs_->attributeStore(), hostPath_);
        if (ShownTo(StoredKnown(*entry) ? entry->stored : stored->of(entry->name), attributes))
            out.append(entry->name);
    }
    return out;
}

void FolderView::readFileAttributes() {
    if (!exists_ || fileAttributesRead_)
        return;
    const detail::FolderAttributes stored(fs_->attributeStore(), hostPath_);
    for (Entry& entry : entries_) {
        if (!entry.folder)
            entry.stored = stored.of(entry.name);
    }
    fileAttributesRead_ = true;
}

}  // namespace platform::dosfs
