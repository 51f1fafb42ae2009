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

}  // namespace platform::ui
