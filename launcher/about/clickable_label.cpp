/*
 * Turns a text label into a link that acts when the left button is released, and only if the
 * pointer is still inside, so dragging off cancels the click.
 */
#include "launcher/about/clickable_label.h"

#include <QMouseEvent>

namespace launcher {

// The handler must not be empty, since it is called without a check.
ClickableLabel::ClickableLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
    : QLabel(text, parent), onClick_(std::move(onClick)) {
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        onClick_();
}

}  // namespace launcher
