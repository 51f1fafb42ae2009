#pragma once
// Where a window comes back when the place it was saved at lies off the screens now there
// (a monitor unplugged, a smaller screen, a larger scale).

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

namespace platform::desktop {

// The top-left corner for a window frame saved at `frame`: unchanged where the screens cover
// it whole; else moved just enough onto the screen that holds most of it, or onto the primary
// screen when none holds any. A frame larger than that screen keeps its top-left corner on it.
// `primary` indexes `screens`; no screens: unchanged.
QPoint OnScreenPlace(const QRect& frame, const QList<QRect>& screens, qsizetype primary);

// OnScreenPlace on the screens Qt knows now, their areas free of panels.
QPoint OnScreensNow(const QRect& frame);

// Moves the window (at its saved place) so that it shows whole on the screens Qt knows, their
// areas free of panels; once more when it is first shown, with its frame then known.
void MoveOnScreen(QWidget* window);

}  // namespace platform::desktop
