/*
 * Makes a message box answer to Return, Enter and Escape when the key is released, not when it is
 * pressed. A filter on the whole application swallows the press and remembers its key; only the
 * release of that same key clicks a button. The box is held by reference and must outlive the
 * filter.
 */
#include "platform/ui/answer_on_release.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace platform::ui {

namespace {

bool AnswersBox(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape; }

}  // namespace

AnswerOnRelease::AnswerOnRelease(QMessageBox& box) : box_(box) { qApp->installEventFilter(this); }

AnswerOnRelease::~AnswerOnRelease() { qApp->removeEventFilter(this); }

bool AnswerOnRelease::InBox(QObject* watched) const {
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &box_;
}

bool AnswerOnRelease::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    if (!InBox(watched))
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Enter on the keypad carries the keypad modifier, so that one is let through; with any other
    // modifier the key goes on to the box as usual.
    if (!AnswersBox(key.key()) || key.modifiers() & ~Qt::KeypadModifier)
        return false;
    if (event->type() == QEvent::KeyPress) {
        if (!key.isAutoRepeat())
            pressed_ = key.key();
        return true;  // a held key's repeats answer nothing
    }
    if (key.isAutoRepeat() || key.key() != pressed_)
        return true;  // a release of a key pressed before the box came
    // Forgotten before answering, so one press gives one answer at most.
    pressed_ = 0;
    Answer(key.key());
    return true;
}

// Return takes the focused button, or the default one; Escape the box's escape answer.
void AnswerOnRelease::Answer(int key) {
    QAbstractButton* button = nullptr;
    if (key == Qt::Key_Escape) {
        button = box_.escapeButton();
        if (!button) {
            box_.reject();
            return;
        }
    } else {
        // The focus may be on something other than a button, or nowhere; the cast then gives null
        // and the default button is taken.
        button = qobject_cast<QAbstractButton*>(box_.focusWidget());
        if (!button)
            button = box_.defaultButton();
    }
    if (button)
        button->click();
}

}  // namespace platform::ui
