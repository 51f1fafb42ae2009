#pragma once
// What a screen reader hears: names through QAccessible, and the naming rules of every window.

#include <QString>

class QWidget;

namespace testing_support {

// The name a screen reader announces for the widget.
QString AccessibleName(QWidget* widget);

// Checks the window and every control in it: the window is announced by its current caption,
// a text label by its visible text, every other control by a name of its own.
void ExpectAccessibleNames(QWidget& window);

}  // namespace testing_support
