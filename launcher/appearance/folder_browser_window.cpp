/*
 * Shows a drive list tied to a folder list and lets the caller read the open folder afterwards.
 * The window stores nothing itself: Select and Cancel only set the dialog result, and
 * currentFolder asks the folder list directly.
 */
#include "launcher/appearance/folder_browser_window.h"

#include "launcher/app/services.h"
#include "platform/ui/buttons.h"
#include "platform/ui/drive_list.h"
#include "platform/ui/folder_list.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QIcon>
#include <QPushButton>

namespace launcher {

using platform::ui::NameWidget;
using platform::ui::SetTwipsGeometry;

// Only supplies the default system name and window flags; the protected constructor does all the
// building, for derived windows too.
FolderBrowserWindow::FolderBrowserWindow(Services& services, const QString& startFolder, QWidget* parent)
    : FolderBrowserWindow(services, startFolder, QStringLiteral("Form17"), platform::ui::FixedDialogFlags, parent) {}

FolderBrowserWindow::FolderBrowserWindow(Services& services, const QString& startFolder, const QString& systemName,
                                         Qt::WindowFlags flags, QWidget* parent)
    : QDialog(parent, flags),
      services_(services) {
    platform::ui::SetUpFixedWindow(this, systemName, QStringLiteral("Browse"), 3270, 3375);
    setWindowIcon(QIcon(QStringLiteral(":/assets/logo.ico")));
    BuildControls();
    // The lists exist only after BuildControls. The folder list gets its path before the drive
    // list is attached to it.
    folders_->setPath(startFolder);
    drives_->attach(*folders_);
    folders_->setFocus();
}

void FolderBrowserWindow::BuildControls() {
    drives_ = new platform::ui::DriveList(services_.fs(), services_.messageBoxes(), this);
    NameWidget(drives_, QStringLiteral("DriveList"), QStringLiteral("Drives"));
    SetTwipsGeometry(drives_, 120, 120, 3015, 315);

    folders_ = new platform::ui::FolderList(services_.fs(), this);
    NameWidget(folders_, QStringLiteral("FolderList"), QStringLiteral("Folders"));
    SetTwipsGeometry(folders_, 120, 600, 3015, 2055);

    QPushButton* select = platform::ui::AddButton(this, QStringLiteral("Select"), QStringLiteral("SelectButton"),
                                                  {360, 2880, 975, 375});
    connect(select, &QPushButton::clicked, this, &QDialog::accept);
    // Select takes the open folder, not the highlighted one: the button says which it is.
    const auto nameSelect = [this, select] { select->setAccessibleName(QStringLiteral("Select ") + folders_->path()); };
    // Follows each signalled change of folder, so with c:\docs open the button is announced as
    // "Select c:\docs".
    connect(folders_, &platform::ui::FolderList::pathChanged, select, nameSelect);
    // Called once by hand to name the button before any change has been signalled.
    nameSelect();

    QPushButton* cancel = platform::ui::AddButton(this, QStringLiteral("Cancel"), QStringLiteral("CancelButton"),
                                                  {1800, 2880, 855, 375});
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Gives a path after Cancel too, so callers must check the dialog result first.
QString FolderBrowserWindow::currentFolder() const { return folders_->path(); }

}  // namespace launcher
