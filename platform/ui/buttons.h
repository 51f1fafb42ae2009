#pragma once
// Command buttons placed in twips.

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace platform::ui {

// A push button with its caption, system name (also its accessible name is the caption) and
// place in twips. It is no default button: Enter in a text box of the window presses nothing
// unless the window makes it the default.
QPushButton* AddButton(QWidget* parent, const QString& caption, const QString& systemName, QRect twips);

}  // namespace platform::ui
