#include "platform/ui/twips.h"

#include <QWidget>

namespace platform::ui {

void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                        TwipsToPixels(height));
}

void SetTwipsSize(QWidget* window, int width, int height) {
    window->resize(TwipsToPixels(width), TwipsToPixels(height));
}

// QWidget::move places a window's frame, as the system's window positions do.
void MoveTwips(QWidget* window, int left, int top) {
    window->move(TwipsToPixels(left), TwipsToPixels(top));
}

}  // namespace platform::ui
