#pragma once
// Return (or the keypad's Enter) as a key that acts: once per press. Holding it down sends
// the key again and again; those repeats act on nothing, or a held key would click a button,
// open a window or save a shortcut many times over.

class QKeyEvent;

namespace platform::ui {

// The key is Return or the keypad's Enter, with any modifiers.
bool IsReturnKey(const QKeyEvent& event);

// Return or Enter sent again because the key is held down.
bool IsRepeatedReturn(const QKeyEvent& event);

}  // namespace platform::ui
