#include "launcher/shortcut_windows/rename_window_controls.h"

#include "platform/ui/buttons.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace launcher {

RenameControls AddRenameControls(QWidget* window, const RenameControlNames& names) {
    auto* label = new QLabel(names.labelCaption, window);
    platform::ui::NameWidget(label, names.label);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::ui::SetTwipsGeometry(label, 120, 120, names.labelWidthTwips, 375);

    auto* nameBox = new QLineEdit(window);
    platform::ui::NameWidget(nameBox, names.nameBox, names.nameBoxPurpose);
    platform::ui::SetTwipsGeometry(nameBox, 720, 120, 2415, 315);
    label->setBuddy(nameBox);

    return {nameBox, platform::ui::AddButton(window, QStringLiteral("Save"), names.save, {600, 600, 975, 375}),
            platform::ui::AddButton(window, QStringLiteral("Cancel"), names.cancel, {1800, 600, 975, 375})};
}

}  // namespace launcher
