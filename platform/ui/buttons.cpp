/*
 * Creates a push button owned by its parent widget, then names and places it with the shared
 * helpers.
 */
#include "platform/ui/buttons.h"

#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QPushButton>

namespace platform::ui {

QPushButton* AddButton(QWidget* parent, const QString& caption, const QString& systemName, QRect twips) {
    auto* button = new QPushButton(caption, parent);
    NameWidget(button, systemName, caption);
    SetTwipsGeometry(button, twips.x(), twips.y(), twips.width(), twips.height());
    // Qt makes buttons in a dialog auto-default unless told otherwise.
    button->setAutoDefault(false);
    return button;
}

}  // namespace platform::ui
