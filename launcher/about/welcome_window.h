#pragma once
// The welcome window, shown once at the first start; closing it, however it is closed,
// records in first.vlm that it has been shown.

#include <QDialog>

namespace launcher {

class Services;

class WelcomeWindow : public QDialog {
    Q_OBJECT
public:
    explicit WelcomeWindow(Services& services, QWidget* parent = nullptr);

    // Every way of closing (the button, the close box, Escape) ends here.
    void done(int result) override;

private:
    Services& services_;
};

}  // namespace launcher
