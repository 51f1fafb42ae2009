/*
 * Tells Return and keypad Enter from other keys, and their auto-repeats from first presses.
 */
#include "platform/ui/return_key.h"

#include <QKeyEvent>

namespace platform::ui {

bool IsReturnKey(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

bool IsRepeatedReturn(const QKeyEvent& event) { return IsReturnKey(event) && event.isAutoRepeat(); }

}  // namespace platform::ui
