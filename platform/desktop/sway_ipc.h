#pragma once
// sway tells its clients nothing of where their windows are, but its IPC socket tells any
// program of the user's, and moves a floating window where asked.

#include <QPoint>
#include <QString>

#include <optional>

namespace platform::desktop {

// Whether a sway IPC socket is named (SWAYSOCK).
bool SwayIpcNamed();

// The top-left corner of the frame (title bar included) of this process's window with the
// title, as sway places it; nothing when sway does not answer or shows no such window.
std::optional<QPoint> SwayFramePlace(const QString& title);

// Moves this process's window with the title so that its frame's top-left corner is at the
// place; gives whether sway did.
bool MoveSwayFrame(const QString& title, QPoint place);

}  // namespace platform::desktop
