#pragma once
// The controls both rename windows share: a label and the name box on one line, and "Save"
// and "Cancel" below them, each window with its own captions and system names.

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace launcher {

struct RenameControlNames {
    QString labelCaption;
    int labelWidthTwips;
    QString label;
    QString nameBox;
    QString nameBoxPurpose;  // its accessible name
    QString save;
    QString cancel;
};

struct RenameControls {
    QLineEdit* nameBox;
    QPushButton* save;
    QPushButton* cancel;
};

RenameControls AddRenameControls(QWidget* window, const RenameControlNames& names);

}  // namespace launcher
