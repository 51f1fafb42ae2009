#pragma once
// What a screen reader hears: names through QAccessible, and the naming rules of every window.

#include <QString>
#include <QStringList>

class QAccessibleEvent;
class QWidget;

namespace testing_support {

// The name a screen reader announces for the widget.
QString AccessibleName(QWidget* widget);

// Checks the window and every control in it: the window is announced by its current caption,
// a text label by its visible text, every other control by a name of its own.
void ExpectAccessibleNames(QWidget& window);

// The events a screen reader is sent while it lives, one line each: "insert 6 rk",
// "remove 0 dir w", "update dir work", "selection 6 8", "caret CommandBox 8", "name StatusLine",
// "focus List1 child 0", "show Form1", "show notice" (a notice without a control of its own);
// other events by their number. Accessibility counts
// as active meanwhile, as with a screen reader running.
class AccessibleEventLog {
public:
    AccessibleEventLog();
    ~AccessibleEventLog();
    AccessibleEventLog(const AccessibleEventLog&) = delete;
    AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

    const QStringList& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    static void Record(QAccessibleEvent* event);

    QStringList events_;
    void (*previousHandler_)(QAccessibleEvent*) = nullptr;
    bool wasActive_ = false;
};

}  // namespace testing_support
