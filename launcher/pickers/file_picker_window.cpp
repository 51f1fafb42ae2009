/*
 * Builds a file-open dialog, runs it until it closes and hands the result back by value. The
 * constructor turns the mode into settings once, creates the controls, and only then fills them
 * from those settings. A double-click in the file list merely fills the path field; Open reads
 * that field, not the list's selection, and stores the result in one of two optionals, or in
 * neither. The run functions at the end read their optional after the window has closed, so a
 * cancelled picker yields an empty one.
 */
#include "launcher/pickers/file_picker_window.h"

#include "launcher/app/services.h"
#include "launcher/pickers/picker_result.h"
#include "platform/dosfs/dosfs.h"
#include "platform/ui/announcements.h"
#include "platform/ui/buttons.h"
#include "platform/ui/drive_list.h"
#include "platform/ui/file_list.h"
#include "platform/ui/folder_list.h"
#include "platform/ui/labels.h"
#include "platform/ui/modals.h"
#include "platform/ui/pictures.h"
#include "platform/ui/text_boxes.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace launcher {

using platform::ui::AddButton;
using platform::ui::NameWidget;
using platform::ui::SetTwipsGeometry;

namespace {

const QString DesignCaption = QStringLiteral("Find * Database");
// Drawn only when the launcher's pictures are loaded; otherwise the box stays empty.
const QString LogoResource = QStringLiteral(":/assets/logo.png");


}  // namespace

// settings_ is computed from mode_, so mode_ has to stay declared before it in the class: members
// are initialised in declaration order.
FilePickerWindow::FilePickerWindow(Services& services, PickerMode mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      services_(services),
      mode_(mode),
      settings_(SettingsForPickerMode(mode_)) {
    NameWidget(this, QStringLiteral("Form16"));
    setWindowTitle(DesignCaption);
    platform::ui::SetTwipsSize(this, 6615, 4545);
    platform::ui::MoveTwips(this, 2175, 840);

    BuildLists();
    BuildPathControls();
    BuildButtons();
    BuildLogo();
    // Comes after the Build calls because it uses types_ and files_, which are null until those
    // have run.
    ApplyMode();
}

void FilePickerWindow::BuildLists() {
    platform::dosfs::DosFs& fs = services_.fs();
    drives_ = new platform::ui::DriveList(fs, services_.messageBoxes(), this);
    NameWidget(drives_, QStringLiteral("Drive1"), QStringLiteral("Drives"));
    SetTwipsGeometry(drives_, 120, 120, 3015, 315);

    folders_ = new platform::ui::FolderList(fs, this);
    NameWidget(folders_, QStringLiteral("Dir1"), QStringLiteral("Folders"));
    SetTwipsGeometry(folders_, 120, 600, 3135, 2055);

    files_ = new platform::ui::FileList(fs, this);
    NameWidget(files_, QStringLiteral("File1"), QStringLiteral("Files"));
    SetTwipsGeometry(files_, 3360, 120, 3135, 2595);

    // The folder list links the other two, so all three must exist before they are joined here.
    drives_->attach(*folders_);
    files_->follow(*folders_);
    connect(files_, &platform::ui::FileList::fileDoubleClicked, this, &FilePickerWindow::FillPathFromFile);
}

void FilePickerWindow::BuildPathControls() {
    types_ = new QComboBox(this);
    NameWidget(types_, QStringLiteral("Combo1"), QStringLiteral("File type"));
    SetTwipsGeometry(types_, 120, 2760, 4935, 315);

    // The label's box reaches 120 + 735 = 855 twips, past the field's left edge at 600. The field
    // is created after it and so lies on top.
    QLabel* label = platform::ui::AddLabel(this, QStringLiteral("Path:"), QStringLiteral("Label1"), {120, 3360, 735, 255});
    pathField_ = platform::ui::AddTextBox(this, QStringLiteral("Text1"), QStringLiteral("Path"), {600, 3360, 4215, 285});
    label->setBuddy(pathField_);
}

void FilePickerWindow::BuildButtons() {
    // The frame is a sibling of the buttons, not their parent, so their positions count from the
    // window. It is created first to stay behind them.
    auto* frame = new QFrame(this);
    NameWidget(frame, QStringLiteral("Frame1"), QStringLiteral("Buttons"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    SetTwipsGeometry(frame, 480, 3720, 3015, 735);

    QPushButton* open = AddButton(this, QStringLiteral("Open"), QStringLiteral("Command1"), {840, 3960, 975, 375});
    // Enter in the path field opens what was typed.
    open->setDefault(true);
    connect(open, &QPushButton::clicked, this, &FilePickerWindow::Open);

    QPushButton* cancel =
        AddButton(this, QStringLiteral("Cancel"), QStringLiteral("Command2"), {2160, 3960, 975, 375});
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FilePickerWindow::BuildLogo() {
    auto* logo = new QLabel(this);
    NameWidget(logo, QStringLiteral("Image1"), QStringLiteral("Velmo Strell logo"));
    logo->setScaledContents(true);
    logo->setPixmap(platform::ui::BuiltInPixmap(LogoResource, logo->devicePixelRatioF()));
    SetTwipsGeometry(logo, 5160, 3240, 1215, 1215);
}

void FilePickerWindow::ApplyMode() {
    types_->addItems(settings_.typeEntries);
    types_->setCurrentIndex(settings_.shownEntry);
    files_->setPattern(settings_.pattern);
    // Connected last: filling an empty combo box and setting its index can both emit this signal,
    // and the opening pattern must come from settings_, not from ChooseFileType.
    connect(types_, &QComboBox::currentIndexChanged, this, &FilePickerWindow::ChooseFileType);
}

void FilePickerWindow::ChooseFileType(int entry) {
    // Qt sends -1 when no entry is current; the pattern then stays as it was.
    if (entry >= 0)
        files_->setPattern(PatternOfTypeEntry(types_->itemText(entry)));
}

// The focus stays in the file list: the path the box now holds is told.
void FilePickerWindow::FillPathFromFile(const QString& name) {
    // Uses the folder listed at this moment; browsing on afterwards does not change the field.
    // With "c:\old" listed, "dirname.vlm" becomes "c:\old\dirname.vlm".
    pathField_->setText(platform::dosfs::JoinPath(files_->path(), name));
    platform::ui::Announce(files_, QStringLiteral("Path: ") + pathField_->text());
}

void FilePickerWindow::Open() {
    const QString path = pathField_->text();
    switch (settings_.delivery) {
    case PickerDelivery::DatabaseFile:
        // A bare "dirname.vlm" typed while the list shows "c:\old" is split into that folder and
        // that name.
        databaseFile_ = SplitPickerPath(services_.fs(), path, files_->path());
        break;
    case PickerDelivery::RequesterField:
        // The text goes out as typed. An empty field gives an optional holding an empty string,
        // which is not the empty optional that Cancel leaves.
        delivered_ = path;
        break;
    case PickerDelivery::Nothing:
        break;
    }
    accept();
}

namespace {

// Shows the picker and runs the reader of its result once it has closed.
template <typename Read>
auto RunPicker(Services& services, PickerMode mode, const QString& caption, Read read) {
    // Recorded before the window opens, so the mode stays recorded even when the user cancels.
    services.state().LastPickerMode = mode;
    FilePickerWindow window(services, mode, services.dialogOwner());
    // Tests for null, not for empty: an empty but non-null caption would blank the title.
    if (!caption.isNull())
        window.setWindowTitle(caption);
    services.modals().run(window);
    // The window is destroyed on return, so the reader has to give back a copy, not a reference
    // into it.
    return read(window);
}

}  // namespace

// In the Database mode this gives nothing even after Open, which then fills only the other
// optional.
std::optional<QString> RunFilePicker(Services& services, PickerMode mode, const QString& caption) {
    return RunPicker(services, mode, caption, [](const FilePickerWindow& w) { return w.deliveredPath(); });
}

std::optional<PickerResultParts> RunDatabasePicker(Services& services, const QString& caption) {
    return RunPicker(services, PickerMode::Database, caption,
                     [](const FilePickerWindow& w) { return w.databaseFile(); });
}

}  // namespace launcher
