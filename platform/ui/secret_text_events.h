#pragma once
// No secret reaches a screen reader: Qt's line edit tells the accessibility bus each piece
// of text typed, deleted or set in a masked box as the user typed it, whatever the box
// shows. Every such event is told with the mask in its place, in one place for every box.

#include <QString>

#include <memory>

class QAccessibleEvent;
class QLineEdit;

namespace platform::ui {

// The character a masked box shows for each character of its text.
inline constexpr char16_t MaskCharacter = u'*';

// The text as a reader may be told it: the box's own text for an unmasked box, one mask
// character for each character of a masked box, nothing for a box that shows nothing.
QString TextToTell(const QLineEdit& box, const QString& text);

// The event with the mask in place of the box's text, when it is a text event of a masked
// box; none when the event may go as it is. An event of a box that shows nothing carries
// nothing.
std::unique_ptr<QAccessibleEvent> MaskedTextEvent(QAccessibleEvent& event);

// A text event of a box that is not on screen, such as a window filling its boxes before it
// opens: nobody sees that change, and a reader told it would speak the text before the
// window's name. The box's text (a masked box's mask) is read when the box is shown.
bool IsUnseenTextChange(QAccessibleEvent& event);

// Puts MaskedTextEvent and IsUnseenTextChange between every control and the accessibility
// bus; once, after the application object is made.
void InstallSecretMasking();

}  // namespace platform::ui
