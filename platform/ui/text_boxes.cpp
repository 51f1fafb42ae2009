/*
 * Creates a one-line edit box under the given parent, names it for lookup and for screen readers,
 * and places it.
 */
#include "platform/ui/text_boxes.h"

#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QLineEdit>

namespace platform::ui {

QLineEdit* AddTextBox(QWidget* parent, const QString& systemName, const QString& contents, QRect twips) {
    auto* box = new QLineEdit(parent);
    NameWidget(box, systemName, contents);
    SetTwipsGeometry(box, twips.x(), twips.y(), twips.width(), twips.height());
    return box;
}

}  // namespace platform::ui
