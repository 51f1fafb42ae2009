#pragma once
// Naming and styling of the system's windows and controls.

#include <QString>

class QApplication;
class QLineEdit;
class QWidget;

namespace platform::ui {

// Gives the widget its system name (as objectName) and an accessible name.
void NameWidget(QWidget* widget, const QString& systemName, const QString& accessibleName);

// Names a window with a fixed border, gives it its caption (also its accessible name) and its
// client size in twips.
void SetUpFixedWindow(QWidget* window, const QString& systemName, const QString& caption, int widthTwips,
                      int heightTwips);

// A masked text box: every typed character shows as "*".
void MaskInput(QLineEdit* box);

// The classic Windows look of the desktop the windows were designed for.
void ApplyClassicStyle(QApplication& app);

}  // namespace platform::ui
