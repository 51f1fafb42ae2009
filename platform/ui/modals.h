#pragma once
// Every modal window is shown through one call, so that tests can drive it.

class QDialog;
class QWidget;

namespace platform::ui {

class Modals {
public:
    virtual ~Modals() = default;
    // Shows the dialog modally and returns when it has closed; gives QDialog::result().
    virtual int run(QDialog& dialog) = 0;
};

// Makes the window a closed modal window or message box stood over the active window again, as
// the system does that this platform stands in for; a window manager may leave no window
// active when a window and the box over it close at once.
void ActivateOwnerOf(QWidget& closed);

// Asks the desktop once more for the focus of a modal window or box, once its own loop runs:
// one opened from a menu is shown while the menu still holds the keyboard, and a window
// manager then may leave it without the focus.
void ActivateOnceShown(QWidget& window);

// QDialog::exec(): the real nested event loop.
class ScreenModals : public Modals {
public:
    int run(QDialog& dialog) override;
};

}  // namespace platform::ui
