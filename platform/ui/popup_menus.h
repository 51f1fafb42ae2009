#pragma once
// Pop-up menus, shown as the designed desktop shows a context menu.

#include <QPoint>

class QMenu;

namespace platform::ui {

enum class OpenedBy { Mouse, Keyboard };

// Shows the menu at the screen position and returns once it has closed (its chosen item has
// run). Opened from the keyboard, its first item is highlighted, so that Return takes it and a
// screen reader speaks it as the menu opens.
void ShowPopupMenu(QMenu& menu, const QPoint& where, OpenedBy by);

}  // namespace platform::ui
