#pragma once
// Command buttons placed in twips.

#include <QPushButton>
#include <QRect>
#include <QString>

class QKeyEvent;
class QWidget;

namespace platform::ui {

// A push button as on the desktop the windows were designed for: Return presses it while it
// has the focus, as Space does. It keeps the look of a plain button (no default frame, no
// room kept for one): only a button that a window makes its default answers Return from the
// window's other controls. A held Return clicks it once.
class PushButton : public QPushButton {
public:
    PushButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A push button with its caption, system name (also its accessible name is the caption) and
// place in twips. It is no default button: Enter in a text box of the window presses nothing
// unless the window makes it the default.
QPushButton* AddButton(QWidget* parent, const QString& caption, const QString& systemName, QRect twips);

}  // namespace platform::ui
