/*
 * Turns Qt key events into numeric key and character codes and offers them to the hooks around the
 * line edit's own handling. A press runs onKeyDown, then onCharacter, and only then does the base
 * class edit the text; a release runs the base class first and onKeyUp last. While takingKeys_ is
 * false, presses and releases are swallowed.
 */
#include "launcher/window/command_box.h"

#include <QKeyEvent>

namespace launcher {

CommandBox::CommandBox(QWidget* parent) : QLineEdit(parent) {}

int CommandBox::systemKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;  // Qt numbers letters as the system does
    // The keypad modifier separates the two sets of digits: keypad 5 gives 96 + 5 = 101,
    // main-keyboard 5 gives 53.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? 96 + (key - Qt::Key_0) : key;
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

int CommandBox::characterCode(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Delete: return 0;
    default: break;
    }
    const QString text = event.text();
    // Ctrl combinations such as Ctrl+C count as typing nothing, so they reach the base class
    // without an onCharacter call.
    if (text.isEmpty() || event.modifiers().testFlag(Qt::ControlModifier))
        return 0;
    return text.at(0).unicode();
}

void CommandBox::keyPressEvent(QKeyEvent* event) {
    if (!takingKeys_) {
        // Accepting the event keeps the dropped key from passing on to the parent widget.
        event->accept();
        return;
    }
    if (onKeyDown)
        onKeyDown(systemKeyCode(*event));
    const int character = characterCode(*event);
    if (character != 0 && onCharacter)
        onCharacter(character);
    // The hooks may have changed or cleared the text by now; the key acts on what they left.
    QLineEdit::keyPressEvent(event);
}

void CommandBox::keyReleaseEvent(QKeyEvent* event) {
    if (!takingKeys_) {
        event->accept();
        return;
    }
    QLineEdit::keyReleaseEvent(event);
    // A held key repeats its press; it is released once, when it is let go.
    if (onKeyUp && !event->isAutoRepeat())
        onKeyUp(systemKeyCode(*event));
}

}  // namespace launcher
