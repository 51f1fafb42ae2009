/*
 * Lets the user pick an install folder and hands it back as text. The drive list is attached to
 * the folder list, whose changes overwrite the path box, and selectedPath returns whatever the box
 * holds. The flow is one way: text typed into the box does not move the lists, and the next folder
 * change replaces it. The path is not checked here; that happens when the installation window
 * starts installing.
 */
#include "setup/windows/install_folder_browser.h"

#include "common/help/help_anchors.h"
#include "platform/ui/buttons.h"
#include "platform/ui/drive_list.h"
#include "platform/ui/folder_list.h"
#include "platform/ui/labels.h"
#include "platform/ui/text_boxes.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"
#include "setup/windows/setup_assets.h"
#include "setup/windows/setup_program.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace setup {

using platform::ui::AddButton;
using platform::ui::NameWidget;
using platform::ui::SetTwipsGeometry;

namespace {

const QString StartFolder = QStringLiteral("c:\\");

}  // namespace

InstallFolderBrowser::InstallFolderBrowser(SetupProgram& program, QWidget* parent)
    : QDialog(parent, platform::ui::FixedDialogWithoutCloseBoxFlags), program_(program) {
    platform::ui::SetUpFixedWindow(this, QStringLiteral("Form3"), QStringLiteral("Browse"), 3735, 4140);
    setWindowIcon(SetupIcon());
    BuildControls();
    // The connection to the box is made further down, so the box gets the start folder by a call
    // of its own.
    folders_->setPath(StartFolder);
    pathBox_->setText(StartFolder);
    drives_->attach(*folders_);
    connect(folders_, &platform::ui::FolderList::pathChanged, pathBox_, &QLineEdit::setText);
    folders_->setFocus();
}

// Creates the child widgets the constructor goes on to use, so it has to run before them.
// Positions are left, top, width and height: 120 + 3495 = 3615 leaves a right margin of 120 in the
// window's width of 3735.
void InstallFolderBrowser::BuildControls() {
    platform::ui::AddLabel(this, QStringLiteral("Select directory to install to..."), QStringLiteral("PromptLabel"), {120, 120, 3495, 255});

    drives_ = new platform::ui::DriveList(program_.fs(), program_.messageBoxes(), this);
    NameWidget(drives_, QStringLiteral("DriveList"), QStringLiteral("Drives"));
    SetTwipsGeometry(drives_, 120, 435, 3495, 315);

    folders_ = new platform::ui::FolderList(program_.fs(), this);
    NameWidget(folders_, QStringLiteral("FolderList"), QStringLiteral("Folders"));
    SetTwipsGeometry(folders_, 120, 840, 3495, 2295);

    pathBox_ = platform::ui::AddTextBox(this, QStringLiteral("PathBox"), QStringLiteral("Folder to install to"), {120, 3255, 3495, 315});

    QPushButton* select = AddButton(this, QStringLiteral("Select"), QStringLiteral("SelectButton"), {120, 3660, 1095, 375});
    QPushButton* cancel = AddButton(this, QStringLiteral("Cancel"), QStringLiteral("CancelButton"), {1320, 3660, 1095, 375});
    QPushButton* help = AddButton(this, QStringLiteral("Help"), QStringLiteral("HelpButton"), {2520, 3660, 1095, 375});

    // Select and Enter in the box both end in accept, which is the result the caller tests before
    // it reads the path.
    connect(select, &QPushButton::clicked, this, &QDialog::accept);
    connect(pathBox_, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { Help(); });

    // Each call links only two widgets, so the calls follow the chain from the drive list to Help;
    // a new control has to be put in between two of them.
    setTabOrder(drives_, folders_);
    setTabOrder(folders_, pathBox_);
    setTabOrder(pathBox_, select);
    setTabOrder(select, cancel);
    setTabOrder(cancel, help);
}

// The box belongs to the dialog, so the caller must read the path while the dialog object still
// exists, as it does after the modal run.
QString InstallFolderBrowser::selectedPath() const { return pathBox_->text(); }

void InstallFolderBrowser::Help() {
    // The help position travels in the shared program state rather than as an argument, so it is
    // set before the viewer opens.
    program_.state().HelpPosition = QString::number(help::HelpAnchor::FolderBrowser);
    program_.showHelpViewer(this);
}

}  // namespace setup
