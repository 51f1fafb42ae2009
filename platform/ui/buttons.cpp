#include "platform/ui/buttons.h"

#include "platform/ui/return_key.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QKeyEvent>

namespace platform::ui {

namespace {

bool IsReturn(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return IsReturnKey(event) && modifiers == Qt::NoModifier;
}

}  // namespace

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // An auto-default button would be drawn inset, with room for a default frame.
    setAutoDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    // A held Return clicks once, whether this button takes it or Qt's own handling would.
    if (IsRepeatedReturn(*event)) {
        event->accept();
        return;
    }
    if (IsReturn(*event) && !autoDefault() && !isDefault()) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QPushButton* AddButton(QWidget* parent, const QString& caption, const QString& systemName, QRect twips) {
    auto* button = new PushButton(caption, parent);
    NameWidget(button, systemName, caption);
    SetTwipsGeometry(button, twips.x(), twips.y(), twips.width(), twips.height());
    return button;
}

}  // namespace platform::ui
