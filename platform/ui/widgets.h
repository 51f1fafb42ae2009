#pragma once
// Naming and styling of the system's windows and controls.

#include <QString>

class QApplication;
class QLineEdit;
class QWidget;

namespace platform::ui {

// Gives the widget its system name (as objectName) and an accessible name.
void NameWidget(QWidget* widget, const QString& systemName, const QString& accessibleName);

// A masked text box: every typed character shows as "*".
void MaskInput(QLineEdit* box);

// The classic Windows look of the desktop the windows were designed for.
void ApplyClassicStyle(QApplication& app);

}  // namespace platform::ui
