#pragma once
// How the system's windows and controls present themselves to screen readers where Qt's own
// account falls short: a window that is a plain widget is a frame named by its caption, a
// text box answers for its text without Qt's faults and is told when Tab brings the focus to
// it, a status line is a status bar, and a list that takes the focus tells of its current item.

class QAccessibleInterface;
class QObject;
class QString;

namespace platform::ui {

// Installs the interfaces below for every window and control made from now on; once, after
// the application object is made.
void InstallAccessibleControls();

// The interface for the object, or none where Qt's own serves.
QAccessibleInterface* AccessibleControlFactory(const QString& className, QObject* object);

}  // namespace platform::ui
