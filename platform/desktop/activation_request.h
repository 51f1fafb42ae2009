#pragma once
// One request to the desktop to give a window the keyboard focus, and the evidence of its
// answer: `focused` comes once an event newer than the request shows the focus on the window
// (never a state read from a cache). Destroying the request ends its watch and any later ask.

#include <QObject>

namespace platform::desktop {

class ActivationRequest : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool focusCame() const { return focusCame_; }

signals:
    void focused();

protected:
    // Emitted once, from the event loop, so that whoever made the request can connect first.
    void ReportFocused();

private:
    bool focusCame_ = false;
};

}  // namespace platform::desktop
