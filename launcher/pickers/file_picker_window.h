#pragma once
// The launcher's own file-open dialog (Form16): drive, folder and file lists, a file-type list
// and a path field. The picker mode in the launcher state, read when the window is created,
// decides the file types offered and where "Open" delivers the path:
//   "Form1"           the launcher state's PickerResultFolder and PickerResultFile;
//   "Form4", "Form5"  deliveredPath(), which the requester reads after the window has closed
//                     (RunFilePicker below does both steps);
//   any other mode    nothing.
// "Cancel" delivers nothing.
//
// Controls: Drive1 (drive list), Dir1 (folder list), File1 (file list), Combo1 (file-type
// list), Label1 ("Path:"), Text1 (path field), Frame1, Command1 ("Open"), Command2
// ("Cancel"), Image1 (logo).

#include "launcher/pickers/picker_modes.h"

#include <QDialog>
#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;

namespace platform::ui { class DriveList; class FileList; class FolderList; }

namespace launcher {

class Application;

class FilePickerWindow : public QDialog {
    Q_OBJECT
public:
    explicit FilePickerWindow(Application& app, QWidget* parent = nullptr);

    // The mode copied from the launcher state when the window was created.
    QString pickerMode() const { return mode_; }
    // The path "Open" delivered to a requester's own field (modes "Form4" and "Form5"); nothing
    // after "Cancel", in the other modes, or while the window is open.
    std::optional<QString> deliveredPath() const { return delivered_; }

private:
    void BuildLists();
    void BuildPathControls();
    void BuildButtons();
    void BuildLogo();
    void ApplyMode();

    void ChooseFileType(int entry);
    void FillPathFromFile(const QString& name);
    void Open();

    Application& app_;
    QString mode_;
    PickerModeSettings settings_;
    std::optional<QString> delivered_;

    platform::ui::DriveList* drives_ = nullptr;
    platform::ui::FolderList* folders_ = nullptr;
    platform::ui::FileList* files_ = nullptr;
    QComboBox* types_ = nullptr;
    QLineEdit* pathField_ = nullptr;
};

// Opens the picker over the window the user is working in, with the caption, in the mode the
// caller has just set in the launcher state, and returns when it has closed: the path
// delivered to the requester's own field, or nothing (after "Cancel", and in the modes that
// deliver elsewhere or nowhere). A null caption keeps the window's designed one, for callers
// that open the picker without setting their own.
std::optional<QString> RunFilePicker(Application& app, const QString& caption);

}  // namespace launcher
