/*
 * Keeps a drop-down of drives in step with an attached folder list, if there is one. A new index
 * reaches OnIndexChanged, which checks the drive and moves the folders before it records the drive
 * in shown_ and emits driveChosen; a failure goes to Refuse. showDrive sets quiet_ around its own
 * change so that the handler ignores it.
 */
#include "platform/ui/drive_list.h"

#include "platform/dosfs/dosfs.h"
#include "platform/ui/folder_list.h"
#include "platform/ui/message_boxes.h"

namespace platform::ui {

namespace {

QString EntryText(QChar letter) { return QString(letter) + QLatin1Char(':'); }

QString RootOf(QChar letter) { return EntryText(letter) + QLatin1Char('\\'); }

}  // namespace

DriveList::DriveList(const dosfs::DosFs& fs, MessageBoxes& boxes, QWidget* parent)
    : QComboBox(parent), fs_(fs), boxes_(boxes) {
    quiet_ = true;
    for (QChar letter : fs_.drives())
        addItem(EntryText(letter), QVariant(letter));
    quiet_ = false;
    showDrive(fs_.currentDrive());
    // Connected last, so filling the list and showing the first drive choose nothing.
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::OnIndexChanged);
}

QChar DriveList::drive() const { return shown_; }

void DriveList::showDrive(QChar letter) {
    const int index = findData(QVariant(letter.toLower()));
    if (index < 0)
        return;
    quiet_ = true;
    setCurrentIndex(index);
    quiet_ = false;
    shown_ = letter.toLower();
}

bool DriveList::chooseDrive(QChar letter) {
    const int index = findData(QVariant(letter.toLower()));
    if (index < 0)
        return false;
    // Choosing the drive already shown changes nothing, as with the list itself.
    if (index != currentIndex())
        setCurrentIndex(index);
    // The handler has already run inside setCurrentIndex, so after a refusal drive() still gives
    // the old letter and this is false.
    return drive() == letter.toLower();
}

void DriveList::attach(FolderList& folders) {
    folders_ = &folders;
    showDrive(folders.drive());
    connect(&folders, &FolderList::pathChanged, this, [this] {
        if (folders_)
            showDrive(folders_->drive());
    });
}

void DriveList::OnIndexChanged(int index) {
    if (quiet_ || index < 0)
        return;
    const QChar letter = itemData(index).toChar();
    if (!fs_.driveReady(letter) || !MoveFolders(letter)) {
        Refuse();
        return;
    }
    shown_ = letter;
    emit driveChosen(letter);
}

// The drive's own current folder, or its root when that folder has gone.
bool DriveList::MoveFolders(QChar letter) {
    if (!folders_)
        return true;
    // A successful setPath that changes the folder emits pathChanged, so showDrive may already
    // have run when this returns.
    return folders_->setPath(fs_.currentFolderOf(letter)) || folders_->setPath(RootOf(letter));
}

void DriveList::Refuse() {
    boxes_.show(notReadyMessage(), dosfs::DosFs::notReadyText(), Buttons::Ok, Icon::None, window());
    // The box already displays the refused drive and has to be set back.
    showDrive(folders_ ? folders_->drive() : shown_);
}

}  // namespace platform::ui
