#pragma once
// Where the program's windows are. A Wayland compositor tells a client neither where its
// window is nor where it was moved, and places it as it likes; what Qt reports there is no
// place. sway tells and moves through its IPC socket instead, asked without waiting.

#include <QPoint>

#include <functional>
#include <optional>

class QWidget;

namespace platform::desktop {

// Hands on the top-left corner of the window's frame, as the desktop tells it; nothing where
// it tells none (native Wayland, but for sway, or sway not answering in time): a place read
// there must never be written over a saved one. Given at once where the place is known
// without asking; `then` is not called once the window is gone.
void WhenPlaceKnown(QWidget* window, std::function<void(std::optional<QPoint>)> then);

// Where a compositor lets a client ask for a place only once its window is on screen (sway,
// native or through XWayland), the window goes to the place it has now (QWidget::move) when
// sway first shows it.
void KeepPlaceWhenShown(QWidget* window);

}  // namespace platform::desktop
