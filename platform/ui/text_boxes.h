#pragma once
// One-line text boxes placed in twips.

#include <QRect>
#include <QString>

class QLineEdit;
class QWidget;

namespace platform::ui {

// A text box with its system name, an accessible name that says what it holds (its label is
// a separate control) and its place in twips.
QLineEdit* AddTextBox(QWidget* parent, const QString& systemName, const QString& contents, QRect twips);

// Fills a box of a window that is not shown yet, its text selected or not, telling a screen
// reader nothing of it then: Orca would read the text before the window, and again with the
// focus once the window is shown.
void PrefillTextBox(QLineEdit* box, const QString& text, bool selected);

}  // namespace platform::ui
