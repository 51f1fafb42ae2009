#pragma once
// The folder browser of the Documents Folder window: a drive list and a folder list; "Select"
// gives the folder last opened in the list.

#include <QDialog>
#include <QString>

namespace platform::ui { class DriveList; class FolderList; }

namespace launcher {

class Services;

class FolderBrowserWindow : public QDialog {
    Q_OBJECT
public:
    // Both lists start at startFolder (a DOS path).
    FolderBrowserWindow(Services& services, const QString& startFolder, QWidget* parent = nullptr);

    // The folder list's current folder: the folder last opened, not merely highlighted.
    QString currentFolder() const;

protected:
    // The same browser under another system name and with other title-bar controls.
    FolderBrowserWindow(Services& services, const QString& startFolder, const QString& systemName,
                        Qt::WindowFlags flags, QWidget* parent);

private:
    void BuildControls();

    Services& services_;
    platform::ui::DriveList* drives_ = nullptr;
    platform::ui::FolderList* folders_ = nullptr;
};

}  // namespace launcher
