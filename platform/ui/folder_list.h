#pragma once
// The folder list control: the folders of the current path from the root down, then the
// subfolders of the current folder in alphabetical order. A double-click (or Enter) opens the
// highlighted folder; a single click only highlights it. The process's own current folder is
// never changed by the list.

#include <QListWidget>
#include <QString>

namespace platform::dosfs { class DosFs; }

namespace platform::ui {

class FolderList : public QListWidget {
    Q_OBJECT
public:
    // Starts at the current folder of the file system's current drive.
    explicit FolderList(const dosfs::DosFs& fs, QWidget* parent = nullptr);

    // The folder the list shows, a full DOS path ("c:\old", "a:\").
    QString path() const { return path_; }
    QChar drive() const;
    // Shows the folder; false (and nothing changes) when it is not a folder that exists.
    bool setPath(const QString& dosPath);
    // Reads the folder again; a folder that has gone gives way to its nearest existing parent.
    void refresh();

    // Full path of an entry; empty for a row that does not exist.
    QString folderAt(int row) const;
    // Opens the folder of a row, as a double-click does. A folder that has vanished since it
    // was listed is not opened; the list is read again instead.
    void openFolderAt(int row);

signals:
    // The list now shows another folder.
    void pathChanged(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void Rebuild();
    void AddEntry(const QString& text, const QString& fullPath, int level, bool open);

    const dosfs::DosFs& fs_;
    QString path_;
};

}  // namespace platform::ui
