#pragma once
// The install folder browser: drives, folders and a path box that follows the folder list.

#include <QDialog>

class QLineEdit;

namespace platform::ui { class DriveList; class FolderList; }

namespace setup {

class SetupProgram;

class InstallFolderBrowser : public QDialog {
    Q_OBJECT
public:
    InstallFolderBrowser(SetupProgram& program, QWidget* parent = nullptr);

    // The path box, as "Select" or Enter left it.
    QString selectedPath() const;

private:
    void BuildControls();
    void Help();

    SetupProgram& program_;
    platform::ui::DriveList* drives_ = nullptr;
    platform::ui::FolderList* folders_ = nullptr;
    QLineEdit* pathBox_ = nullptr;
};

}  // namespace setup
