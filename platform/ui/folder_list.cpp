#include "platform/ui/folder_list.h"

#include "platform/dosfs/dosfs.h"
#include "platform/ui/return_key.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace platform::ui {

namespace {

constexpr int FullPathRole = Qt::UserRole;
constexpr int LevelRole = Qt::UserRole + 1;
constexpr int IndentPixels = 12;

// Indents each entry by its depth below the root, so the path reads as a tree.
class IndentedFolderDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
        // Only the left edge moves: an entry at level 2 starts 24 pixels further in and still ends
        // at the same right edge.
        indented.rect.setLeft(option.rect.left() + IndentPixels * index.data(LevelRole).toInt());
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Must grow by the same indent that paint takes away, or the size reported for deep
        // entries would be too narrow for their text.
        size.rwidth() += IndentPixels * index.data(LevelRole).toInt();
        return size;
    }
};

QString RootOf(const QString& fullPath) { return fullPath.left(3); }

QStringList PartsBelowRoot(const QString& fullPath) {
    return fullPath.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString ParentOf(const QString& fullPath) {
    const qsizetype cut = fullPath.lastIndexOf(QLatin1Char('\\'));
    // "c:\a\b" gives "c:\a", and "c:\a" gives "c:\". The result never gets shorter than the root,
    // which the loop in refresh relies on to end.
    return cut <= 2 ? RootOf(fullPath) : fullPath.left(cut);
}

}  // namespace

FolderList::FolderList(const dosfs::DosFs& fs, QWidget* parent) : QListWidget(parent), fs_(fs) {
    setItemDelegate(new IndentedFolderDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { openFolderAt(row(item)); });
    path_ = fs_.absolute(fs_.currentFolder());
    Rebuild();
}

QChar FolderList::drive() const { return path_.isEmpty() ? QChar() : path_.at(0); }

bool FolderList::setPath(const QString& dosPath) {
    if (dosPath.isEmpty())
        return false;
    const QString full = fs_.absolute(dosPath);
    if (full.size() < 3 || !fs_.isFolder(full))
        return false;
    // The rows are rebuilt even for the same folder, which picks up new subfolders, but listeners
    // hear only of a different path. The signal comes last, so they find path() and the rows
    // already up to date.
    const bool changed = full != path_;
    path_ = full;
    Rebuild();
    if (changed)
        emit pathChanged(path_);
    return true;
}

void FolderList::refresh() {
    QString folder = path_;
    while (!fs_.isFolder(folder) && folder.size() > 3)
        folder = ParentOf(folder);
    // Even the root gone (a drive no longer ready): keep showing the path, now empty.
    if (!fs_.isFolder(folder) || !setPath(folder))
        Rebuild();
}

QString FolderList::folderAt(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry ? entry->data(FullPathRole).toString() : QString();
}

void FolderList::openFolderAt(int row) {
    // Held as a string of its own, because setPath clears the items it was read from.
    const QString folder = folderAt(row);
    if (folder.isEmpty())
        return;
    // The folder may have been deleted since the rows were built; refresh then brings the list
    // back in line with the disk.
    if (!setPath(folder))
        refresh();
}

void FolderList::keyPressEvent(QKeyEvent* event) {
    if (IsReturnKey(*event) && currentRow() >= 0) {
        if (!event->isAutoRepeat())
            openFolderAt(currentRow());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

// A list that moves while the focus is elsewhere (a drive chosen in the drive box) tells a
// screen reader nothing of its new current folder and selection: Qt's list view tells the
// focus is on it, and Orca then reads this list instead of the control that has the focus.
// The list's own accessibility news is all that is left out.
void FolderList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus())
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void FolderList::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    if (hasFocus())
        QListWidget::selectionChanged(selected, deselected);
    else
        QAbstractItemView::selectionChanged(selected, deselected);
}

void FolderList::Rebuild() {
    clear();
    if (path_.size() < 3)
        return;
    QString sofar = RootOf(path_);
    // For "c:\a\b" the rows are "c:\" at level 0, a at 1 and b at 2, and the subfolders of b
    // follow at level 3.
    AddEntry(sofar, sofar, 0, true);
    int level = 1;
    for (const QString& part : PartsBelowRoot(path_)) {
        sofar = dosfs::JoinPath(sofar, part);
        AddEntry(part, sofar, level++, true);
    }
    // Taken before the subfolders are added, while the last row is still the open folder itself.
    const int currentRowIndex = count() - 1;
    // A folder that cannot be listed simply shows no subfolders.
    for (const QString& name : fs_.subfolders(path_))
        AddEntry(name, dosfs::JoinPath(path_, name), level, false);
    setCurrentRow(currentRowIndex);
}

void FolderList::AddEntry(const QString& text, const QString& fullPath, int level, bool open) {
    auto* entry = new QListWidgetItem(
        style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon), text, this);
    entry->setData(FullPathRole, fullPath);
    entry->setData(LevelRole, level);
    // What the open-folder picture shows a sighted user: the folders of the path are open,
    // the last of them is the list's folder; the others are only listed.
    if (open)
        entry->setData(Qt::AccessibleTextRole, text + QStringLiteral(", open"));
}

}  // namespace platform::ui
