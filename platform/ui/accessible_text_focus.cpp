#include "platform/ui/accessible_text_focus.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace platform::ui {

namespace {

// The box whose focus change is being handled, and the handler that was there before.
QObject* quietBox = nullptr;
QAccessible::UpdateHandler passedTo = nullptr;

bool IsSelectionOrCaretNews(const QAccessibleEvent* event) {
    return event->type() == QAccessible::TextSelectionChanged || event->type() == QAccessible::TextCaretMoved;
}

// Everything but the quiet box's selection and caret news goes on as it would have.
void PassOnAllButTheBoxsNews(QAccessibleEvent* event) {
    if (event->object() == quietBox && IsSelectionOrCaretNews(event))
        return;
    QAccessible::installUpdateHandler(passedTo);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&PassOnAllButTheBoxsNews);
}

class TextBoxFocusQuieter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) || quietBox ||
            !qobject_cast<QLineEdit*>(watched) || !QAccessible::isActive())
            return false;
        // Delivered anew, through every other filter and the box's own, with the news held back;
        // this filter is the last installed, so the first to see the event, and lets the new
        // delivery pass.
        quietBox = watched;
        passedTo = QAccessible::installUpdateHandler(&PassOnAllButTheBoxsNews);
        QCoreApplication::sendEvent(watched, event);
        QAccessible::installUpdateHandler(passedTo);
        quietBox = nullptr;
        return true;
    }
};

}  // namespace

QObject* MakeTextBoxFocusQuieter(QObject* parent) { return new TextBoxFocusQuieter(parent); }

}  // namespace platform::ui
