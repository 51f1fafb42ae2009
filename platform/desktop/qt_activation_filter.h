#pragma once
// Qt's Wayland plugin (6.4) asks the compositor to activate a window on every change of the
// focus object, with a token of the latest input when the environment holds none: late asks
// that could take the focus back from a window the user chose since. The activation of our
// windows is ours alone (wayland_activation.h): the plugin's connection to that signal is
// cut off whenever it is there.

#include <QObject>

namespace platform::desktop {

class QtActivationFilter : public QObject {
public:
    QtActivationFilter();
    ~QtActivationFilter() override;
};

}  // namespace platform::desktop
