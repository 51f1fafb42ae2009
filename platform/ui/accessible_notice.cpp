/*
 * Answers for a notice from the widget it came from: window, parent and place are the widget's,
 * looked up at each call, and once the widget is gone they come back null or empty.
 */
#include "platform/ui/accessible_notice.h"

#include <QWindow>

namespace platform::ui {

// Asked of the top-level widget, since a child widget usually has no window handle of its own.
QWindow* AccessibleNotice::window() const { return from_ ? from_->window()->windowHandle() : nullptr; }

QAccessibleInterface* AccessibleNotice::parent() const { return QAccessible::queryAccessibleInterface(from_.data()); }

QString AccessibleNotice::text(QAccessible::Text which) const {
    return which == QAccessible::Name && from_ ? text_() : QString();
}

QRect AccessibleNotice::rect() const { return from_ ? QRect(from_->mapToGlobal(QPoint(0, 0)), from_->size()) : QRect(); }

QAccessible::State AccessibleNotice::state() const {
    QAccessible::State state;
    state.invisible = true;
    return state;
}

}  // namespace platform::ui
