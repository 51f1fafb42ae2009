/*
 * Simulates a held key by sending events straight to a widget with sendEvent, so each one is fully
 * handled before the next is made.
 */
#include "tests/support/held_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace testing_support {

namespace {

// A target that the first press closed or destroyed gets no more.
void Send(QPointer<QWidget>& target, QEvent::Type type, Qt::Key key, bool repeated) {
    QWidget* receiver = target.data();
    if (!receiver)
        return;
    const QString text = key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r") : QString();
    QKeyEvent event(type, key, Qt::NoModifier, text, repeated);
    QApplication::sendEvent(receiver, &event);
}

}  // namespace

// With repeats 2 the target gets three presses, the last two marked as auto-repeat, and one
// release.
void HoldKey(QWidget* target, Qt::Key key, int repeats) {
    QPointer<QWidget> guarded(target);
    Send(guarded, QEvent::KeyPress, key, false);
    for (int i = 0; i < repeats; ++i)
        Send(guarded, QEvent::KeyPress, key, true);
    Send(guarded, QEvent::KeyRelease, key, false);
}

}  // namespace testing_support
