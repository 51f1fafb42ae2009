/*
 * Makes line edits placed in twips and prefills them, swapping the accessibility update handler
 * for one that drops events while their window is hidden.
 */
#include "platform/ui/text_boxes.h"

#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QAccessible>
#include <QLineEdit>

namespace platform::ui {

QLineEdit* AddTextBox(QWidget* parent, const QString& systemName, const QString& contents, QRect twips) {
    auto* box = new QLineEdit(parent);
    NameWidget(box, systemName, contents);
    SetTwipsGeometry(box, twips.x(), twips.y(), twips.width(), twips.height());
    return box;
}

namespace {

void Ignore(QAccessibleEvent*) {}

}  // namespace

void PrefillTextBox(QLineEdit* box, const QString& text, bool selected) {
    const bool unseen = !box->window()->isVisible();
    const QAccessible::UpdateHandler previous = unseen ? QAccessible::installUpdateHandler(&Ignore) : nullptr;
    box->setText(text);
    if (selected)
        box->selectAll();
    // The handler serves the whole process: left in place, Ignore would silence every control. A
    // null previous handler is put back too.
    if (unseen)
        QAccessible::installUpdateHandler(previous);
}

}  // namespace platform::ui
