/*
 * Lists the names the file system gives for one folder and pattern, and reports a double-click and
 * Enter through the same signal. Folder, pattern and hidden flag decide the contents: each setter
 * stores its value and calls refresh, which empties the list and reads it anew. A followed folder
 * list feeds setPath through its pathChanged signal.
 */
#include "platform/ui/file_list.h"

#include "platform/dosfs/dosfs.h"
#include "platform/ui/folder_list.h"
#include "platform/ui/return_key.h"

#include <QKeyEvent>

namespace platform::ui {

FileList::FileList(const dosfs::DosFs& fs, QWidget* parent) : QListWidget(parent), fs_(fs) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit fileDoubleClicked(item->text()); });
    path_ = fs_.absolute(fs_.currentFolder());
    refresh();
}

void FileList::setPath(const QString& folder) {
    path_ = fs_.absolute(folder);
    refresh();
}

void FileList::setPattern(const QString& patterns) {
    pattern_ = patterns;
    refresh();
}

void FileList::setShowHidden(bool show) {
    showHidden_ = show;
    refresh();
}

void FileList::refresh() {
    clear();
    // A folder that cannot be read lists nothing.
    addItems(fs_.fileList(path_, pattern_, showHidden_));
}

QString FileList::fileName() const {
    const QListWidgetItem* entry = currentItem();
    // The current item can be unselected, as after a Ctrl+click, so both are checked.
    return entry && entry->isSelected() ? entry->text() : QString();
}

QStringList FileList::fileNames() const {
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names.append(item(i)->text());
    return names;
}

void FileList::follow(FolderList& folders) {
    // pathChanged tells only of later changes, so the present folder is taken first.
    setPath(folders.path());
    connect(&folders, &FolderList::pathChanged, this, &FileList::setPath);
}

void FileList::keyPressEvent(QKeyEvent* event) {
    if (IsReturnKey(*event) && currentItem()) {
        // As a double-click does, Enter selects the file it acts on.
        if (!event->isAutoRepeat()) {
            setCurrentItem(currentItem(), QItemSelectionModel::ClearAndSelect);
            emit fileDoubleClicked(currentItem()->text());
        }
        // Repeats are accepted too, so a held Enter reports the file once.
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

}  // namespace platform::ui
