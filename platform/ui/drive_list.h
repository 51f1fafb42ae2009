#pragma once
// The drive list control: a drop-down of the drives, "c:" style. Choosing a drive moves the
// folder list it drives to that drive's current folder; a drive that is not ready raises
// "The selected drive is not ready" and the list returns to the folder list's drive.

#include "platform/ui/folder_list.h"

#include <QComboBox>
#include <QPointer>

namespace platform::dosfs { class DosFs; }

namespace platform::ui {

class MessageBoxes;

class DriveList : public QComboBox {
    Q_OBJECT
public:
    // Lists the drives, showing the file system's current drive.
    DriveList(const dosfs::DosFs& fs, MessageBoxes& boxes, QWidget* parent = nullptr);

    QChar drive() const;
    // Shows the drive without choosing it (no check, no signal).
    void showDrive(QChar letter);
    // Chooses the drive as the user does; false when it is not ready (after the message).
    bool chooseDrive(QChar letter);

    // Moves these folders on each choice, and shows the drive of their folder from now on.
    void attach(FolderList& folders);

    static QString notReadyMessage() { return QStringLiteral("The selected drive is not ready"); }

signals:
    // A ready drive was chosen.
    void driveChosen(QChar letter);

private:
    void OnIndexChanged(int index);
    bool MoveFolders(QChar letter);
    void Refuse();

    const dosfs::DosFs& fs_;
    MessageBoxes& boxes_;
    QPointer<FolderList> folders_;
    QChar shown_;
    bool quiet_ = false;
};

}  // namespace platform::ui
