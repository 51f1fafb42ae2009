#pragma once
// A text told to a screen reader that no event of Qt's makes it say. Qt 6.4 tells a control's
// new name with the control itself in place of the name, which Orca cannot speak; so a
// button whose caption changes under the focus, or a box filled while the focus is elsewhere,
// tells its new text here as a notice, which Orca speaks as it appears.

class QString;
class QWidget;

namespace platform::ui {

// Tells the text as a notice of the widget; nothing while no screen reader listens.
void Announce(QWidget* from, const QString& text);

}  // namespace platform::ui
