#pragma once
// Every modal window is shown through one call, so that tests can drive it.

class QDialog;

namespace platform::ui {

class Modals {
public:
    virtual ~Modals() = default;
    // Shows the dialog modally and returns when it has closed; gives QDialog::result().
    virtual int run(QDialog& dialog) = 0;
};

// QDialog::exec(): the real nested event loop.
class ScreenModals : public Modals {
public:
    int run(QDialog& dialog) override;
};

}  // namespace platform::ui
