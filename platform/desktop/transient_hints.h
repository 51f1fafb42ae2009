#pragma once
// A dialog's transient-for hint on X11 names a window the window manager knows, or none.
// Qt names the dialog's owner even while that is not shown yet (the bar behind the first
// start's windows), or else an unmapped window of its own; window managers warn about both
// and one that does not work around them may keep the dialog from the focus.

#include <QObject>

namespace platform::desktop {

// Watches every window the program shows, from its construction to its end.
class TransientHints : public QObject {
public:
    explicit TransientHints(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform::desktop
