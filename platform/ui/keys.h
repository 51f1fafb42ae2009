#pragma once
// Keystrokes sent to the program's own controls, and letting pending events run.

#include <QString>

#include <functional>

class QObject;

class QWidget;

namespace platform::ui {

// Sends the keys to the widget and returns when they have been processed. Plain characters
// and the names {BACKSPACE}, {LEFT}, {RIGHT}, {UP}, {DOWN}, {HOME}, {END}, {DELETE}, {TAB},
// {ENTER} (also {Enter}, "~"), matched without regard to case.
void SendKeys(QWidget* target, const QString& keys);

// Processes the window events that are pending.
void DoEvents();

// Runs the step once the event being handled (and what it queued) has been processed.
void RunDeferred(QObject* context, std::function<void()> step);

}  // namespace platform::ui
