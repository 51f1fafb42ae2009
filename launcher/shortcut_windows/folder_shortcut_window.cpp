/*
 * Supplies the folder version of the shared shortcut window: a fixed layout, plus a Browse button
 * that copies a chosen folder into the path box. The base class builds the other controls from
 * Design, reads the database and runs Save; this class only adds to the finished window.
 */
#include "launcher/shortcut_windows/folder_shortcut_window.h"

#include "launcher/app/services.h"
#include "launcher/shortcut_windows/shortcut_folder_browser.h"
#include "platform/ui/buttons.h"
#include "platform/ui/modals.h"

#include <QLineEdit>
#include <QPushButton>

namespace launcher {

namespace {

// Designated initialisers must follow the field order of FolderWebWindowDesign, so a field moved
// there has to move here too.
const FolderWebWindowDesign Design{
    .kind = ShortcutKind::Folder,
    .systemName = QStringLiteral("Form22"),
    .caption = QStringLiteral("Folder Shortcut"),
    .size = {5880, 1665},
    .nameLabel = {600, 240},
    .nameBox = {1800, 120, 1935, 375},
    .valueLabelText = QStringLiteral("Folder name and path:"),
    .valueLabel = {120, 720},
    .valueBoxName = QStringLiteral("PathBox"),
    .valueBoxAccessibleName = QStringLiteral("Folder path"),
    .valueBox = {1800, 600, 2895, 375},
    .picture = QStringLiteral(":/assets/folder.png"),
    .pictureAccessibleName = QStringLiteral("Folder picture"),
    .saveButton = {1080, 1200, 975, 375},
    .closeCaption = QStringLiteral("Cancel"),
    .closeButton = {2400, 1200, 855, 375},
    .helpButton = {3840, 1200, 735, 375},
};

}  // namespace

FolderShortcutWindow::FolderShortcutWindow(Services& services, HelpOpener& help, OptionsLink& lists,
                                           const std::optional<QString>& changedName,
                                           QWidget* parent)
    : FolderWebShortcutWindow(services, help, lists, Design, changedName, parent) {
    // The path box ends at 1800 + 2895 = 4695 twips, so the button at 4800 leaves a gap of 105,
    // and the same 105 remains to its right in the 5880 wide window.
    QPushButton* browse = platform::ui::AddButton(this, QStringLiteral("Browse"), QStringLiteral("BrowseButton"),
                                                  {4800, 600, 975, 375});
    // Browse is created after the base class's buttons and would come last in the tab order; this
    // places it right behind the path box.
    setTabOrder(valueBox(), browse);
    connect(browse, &QPushButton::clicked, this, &FolderShortcutWindow::Browse);
}

// Select gives the folder last opened in the browser; Cancel leaves the box as it is.
void FolderShortcutWindow::Browse() {
    ShortcutFolderBrowser browser(services(), this);
    if (services().modals().run(browser) == QDialog::Accepted)
        valueBox()->setText(browser.currentFolder());
}

}  // namespace launcher
