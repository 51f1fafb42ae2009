#pragma once
// Qt's Wayland plugin (6.4) asks the compositor to activate a window on every change of the
// focus object, with a token of the latest input when the environment holds none: late asks
// that could take the focus back from a window the user chose since. The activation of our
// windows is ours alone (wayland_activation.h): each window's shell surface is cut off from
// that signal once it exists.

#include <QObject>

namespace platform::desktop {

class QtActivationFilter : public QObject {
public:
    QtActivationFilter();
    ~QtActivationFilter() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform::desktop
