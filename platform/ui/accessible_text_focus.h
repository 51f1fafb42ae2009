#pragma once
// A text box that takes or leaves the focus tells a screen reader nothing of its selection
// and caret meanwhile. Qt tells a box's selected text as it takes the focus, before the focus
// itself: Orca then reads the text once for the selection and again for the focus. Leaving
// the box, Qt takes the selection away and Orca says "Text unselected." of a box the user has
// left. The box's focus, and what follows it, is told as before.

class QObject;

namespace platform::ui {

// Installed by InstallAccessibleControls.
QObject* MakeTextBoxFocusQuieter(QObject* parent);

}  // namespace platform::ui
