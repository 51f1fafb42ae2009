#include "platform/ui/status_line.h"

#include "platform/ui/accessible_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform::ui {

namespace {

// The status line to a screen reader: a status bar named by its text.
class AccessibleStatusLine : public QAccessibleWidget {
public:
    AccessibleStatusLine(QLabel* line, QAccessibleInterface* notice)
        : QAccessibleWidget(line, QAccessible::StatusBar),
          notice_(notice),
          noticeId_(QAccessible::registerAccessibleInterface(notice)) {}
    // By its number: when the application ends, the notice may be gone first.
    ~AccessibleStatusLine() override { QAccessible::deleteAccessibleInterface(noticeId_); }

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(which);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? notice_ : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override { return child == notice_ ? 0 : -1; }

private:
    QAccessibleInterface* notice_;
    QAccessible::Id noticeId_;
};

// The notice a screen reader is shown when the text changes: Orca speaks a notification as
// it appears, while it reads no change of a control without the focus.
QAccessibleInterface* StatusNotice(QLabel* line) {
    return new AccessibleNotice(line, [line = QPointer<QLabel>(line)] { return line ? line->text() : QString(); });
}

}  // namespace

QAccessibleInterface* AccessibleStatusLineFor(StatusLine* line) {
    return new AccessibleStatusLine(line, StatusNotice(line));
}

StatusLine::StatusLine(const QString& text, QWidget* parent) : QLabel(parent) {
    setText(text);  // once the label is a StatusLine, as screen readers are to know it
}

void StatusLine::showStatus(const QString& text) {
    setText(text);
    if (window()->isActiveWindow()) {
        AnnounceText();
    } else {
        // A reader takes no notice from a window before it is active, and then speaks the
        // window and its focus first.
        announceWhenActive_ = true;
        window()->installEventFilter(this);
    }
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowActivate && announceWhenActive_) {
        announceWhenActive_ = false;
        window()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { AnnounceText(); });
    }
    return QLabel::eventFilter(watched, event);
}

void StatusLine::AnnounceText() {
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(this);
    if (!line || line->childCount() < 1)
        return;
    QAccessibleEvent shown(line->child(0), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace platform::ui
