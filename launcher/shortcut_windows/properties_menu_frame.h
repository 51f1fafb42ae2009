#pragma once
// The frame of a fixed properties window with a menu bar: the menu bar on top, then a client
// area of the designed size in twips that holds the window's controls.

#include <QString>

#include <functional>

class QAction;
class QDialog;
class QMenu;
class QMenuBar;
class QWidget;

namespace launcher {

// Names the window (its accessible name follows its caption), gives it its caption and the
// menu bar, and fixes its size to the menu bar over the client area. Controls placed in twips
// go into the returned client area.
QWidget* SetUpFixedMenuWindow(QDialog* window, const QString& systemName, const QString& caption,
                              QMenuBar* menuBar, int clientWidthTwips, int clientHeightTwips);

// A menu item with its caption and system name that runs the command when chosen.
QAction* AddMenuItem(QMenu* menu, const QString& caption, const QString& systemName,
                     std::function<void()> command);

}  // namespace launcher
