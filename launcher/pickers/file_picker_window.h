#pragma once
// The launcher's own file-open dialog (Form16): drive, folder and file lists, a file-type list
// and a path field. The mode it is created in decides the file types offered and where "Open"
// delivers the path, which the requester reads after the window has closed:
//   Database          databaseFile(): the folder part and the file-name part;
//   Program, Picture  deliveredPath();
//   None              nothing.
// "Cancel" delivers nothing.
//
// Controls: Drive1 (drive list), Dir1 (folder list), File1 (file list), Combo1 (file-type
// list), Label1 ("Path:"), Text1 (path field), Frame1, Command1 ("Open"), Command2
// ("Cancel"), Image1 (logo).

#include "launcher/pickers/picker_modes.h"
#include "launcher/pickers/picker_result.h"

#include <QDialog>
#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;

namespace platform::ui { class DriveList; class FileList; class FolderList; }

namespace launcher {

class Services;

class FilePickerWindow : public QDialog {
    Q_OBJECT
public:
    FilePickerWindow(Services& services, PickerMode mode, QWidget* parent = nullptr);

    PickerMode pickerMode() const { return mode_; }
    // The path "Open" delivered to a requester's own field (modes Program and Picture); nothing
    // after "Cancel", in the other modes, or while the window is open.
    std::optional<QString> deliveredPath() const { return delivered_; }
    // The database file "Open" chose (mode Database); nothing after "Cancel" and in the others.
    std::optional<PickerResultParts> databaseFile() const { return databaseFile_; }

private:
    void BuildLists();
    void BuildPathControls();
    void BuildButtons();
    void BuildLogo();
    void ApplyMode();

    void ChooseFileType(int entry);
    void FillPathFromFile(const QString& name);
    void Open();

    Services& services_;
    PickerMode mode_;
    PickerModeSettings settings_;
    std::optional<QString> delivered_;
    std::optional<PickerResultParts> databaseFile_;

    platform::ui::DriveList* drives_ = nullptr;
    platform::ui::FolderList* folders_ = nullptr;
    platform::ui::FileList* files_ = nullptr;
    QComboBox* types_ = nullptr;
    QLineEdit* pathField_ = nullptr;
};

// Opens the picker over the window the user is working in, with the caption, in the mode, and
// returns when it has closed: the path delivered to the requester's own field, or nothing
// (after "Cancel", and in the modes that deliver elsewhere or nowhere). A null caption keeps
// the window's designed one, for callers that open the picker without setting their own. The
// mode becomes the launcher state's LastPickerMode.
std::optional<QString> RunFilePicker(Services& services, PickerMode mode, const QString& caption);
// The same in the database mode: the file chosen, or nothing after "Cancel".
std::optional<PickerResultParts> RunDatabasePicker(Services& services, const QString& caption);

}  // namespace launcher
