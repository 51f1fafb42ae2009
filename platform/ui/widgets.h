#pragma once
// Naming and styling of the system's windows and controls.

#include <QString>
#include <Qt>

class QApplication;
class QLineEdit;
class QWidget;

namespace platform::ui {

// Gives the widget its system name (as objectName) and an accessible name that says what it
// is for.
void NameWidget(QWidget* widget, const QString& systemName, const QString& accessibleName);
// Gives a label or a window its system name only: screen readers announce a label by its
// visible text and a window by its current caption.
void NameWidget(QWidget* widget, const QString& systemName);

// A modal window with a fixed border, a caption and a close box, and no minimise or maximise
// button; and the same without a close box, for prompts that only Enter ends.
inline constexpr Qt::WindowFlags FixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
inline constexpr Qt::WindowFlags FixedDialogWithoutCloseBoxFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

// Names a window with a fixed border, gives it its caption (which screen readers announce) and
// its client size in twips.
void SetUpFixedWindow(QWidget* window, const QString& systemName, const QString& caption, int widthTwips,
                      int heightTwips);

// A masked text box: every typed character shows as "*".
void MaskInput(QLineEdit* box);

// The classic Windows look of the desktop the windows were designed for.
void ApplyClassicStyle(QApplication& app);

}  // namespace platform::ui
