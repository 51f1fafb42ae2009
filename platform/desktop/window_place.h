#pragma once
// Where the program's windows are. A Wayland compositor tells a client neither where its
// window is nor where it was moved, and places it as it likes; what Qt reports there is no
// place. sway tells and moves through its IPC socket instead.

#include <QPoint>

#include <optional>

class QWidget;

namespace platform::desktop {

// The top-left corner of the window's frame, as the desktop tells it; nothing where it tells
// none (native Wayland, but for sway): a place read there must never be written over a saved one.
std::optional<QPoint> WindowPlace(const QWidget* window);

// Where a compositor lets a client ask for a place only once its window is on screen (sway,
// native or through XWayland), the window goes to the place it has now (QWidget::move) when first shown.
void KeepPlaceWhenShown(QWidget* window);

}  // namespace platform::desktop
