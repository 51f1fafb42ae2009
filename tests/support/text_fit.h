#pragma once
// Whether a window's texts can be read whole: measured with each control's own font and the
// style's own margins, never with the sizes the window was built with.

class QWidget;

namespace testing_support {

// Checks every label, push button, check box and option button in the window: its text with
// the room the style takes (frame, check mark, spacing) fits inside the control, no other
// control of the window covers that text, and it stays inside the window. Each failure names
// the window, the control, its text, and the size it needs against the size it has, in pixels.
void ExpectTextFits(QWidget& window);

// Checks that the screen's device pixel ratio is the scale the run asked for in
// QT_SCALE_FACTOR (1 without it), and that the window's texts are set in fonts that the
// package installs.
void ExpectScaleAndFonts(QWidget& window);

}  // namespace testing_support
