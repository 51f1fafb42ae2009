/*
 * Places a label, the name box and the two buttons at fixed twip positions in a rename window and
 * returns the box and buttons, leaving the caller to connect them.
 */
#include "launcher/shortcut_windows/rename_window_controls.h"

#include "platform/ui/buttons.h"
#include "platform/ui/labels.h"
#include "platform/ui/text_boxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace launcher {

RenameControls AddRenameControls(QWidget* window, const RenameControlNames& names) {
    QLabel* label = platform::ui::AddLabel(window, names.labelCaption, names.label, {120, 120, names.labelWidthTwips, 375});
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QLineEdit* nameBox = platform::ui::AddTextBox(window, names.nameBox, names.nameBoxPurpose, {720, 120, 2415, 315});
    label->setBuddy(nameBox);

    // Braced initialisers run left to right, so Save is added before Cancel.
    return {nameBox, platform::ui::AddButton(window, QStringLiteral("Save"), names.save, {600, 600, 975, 375}),
            platform::ui::AddButton(window, QStringLiteral("Cancel"), names.cancel, {1800, 600, 975, 375})};
}

}  // namespace launcher
