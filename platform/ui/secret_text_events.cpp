/*
 * Stands as Qt's accessibility update handler and drops or rewrites line edit events before they
 * go on. TellMasked drops text events of boxes that are not visible, asks MaskedTextEvent for a
 * replacement and passes that or the original to Tell. nextHandler, set at installation, decides
 * whether Tell calls an earlier handler or Qt's own delivery.
 */
#include "platform/ui/secret_text_events.h"

#include <QAccessible>
#include <QLineEdit>

namespace platform::ui {

namespace {

QAccessible::UpdateHandler nextHandler = nullptr;

// Qt hands an event to the accessibility bus itself only while no handler is installed.
void Tell(QAccessibleEvent* event) {
    if (nextHandler) {
        nextHandler(event);
        return;
    }
    // With TellMasked still installed, updateAccessibility would call it again without end, so it
    // steps aside for this one event.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

void TellMasked(QAccessibleEvent* event) {
    if (IsUnseenTextChange(*event))
        return;
    // Owned here, so the replacement lives only until Tell returns.
    const std::unique_ptr<QAccessibleEvent> masked = MaskedTextEvent(*event);
    Tell(masked ? masked.get() : event);
}

// Positions are kept as they are, since a mask is as long as the text it replaces. Null means the
// event type needs no replacement.
std::unique_ptr<QAccessibleEvent> MaskedCopy(QAccessibleEvent& event, const QLineEdit& box) {
    QObject* object = event.object();
    switch (event.type()) {
    case QAccessible::TextInserted: {
        const auto& inserted = static_cast<QAccessibleTextInsertEvent&>(event);
        return std::make_unique<QAccessibleTextInsertEvent>(object, inserted.changePosition(),
                                                            TextToTell(box, inserted.textInserted()));
    }
    case QAccessible::TextRemoved: {
        const auto& removed = static_cast<QAccessibleTextRemoveEvent&>(event);
        return std::make_unique<QAccessibleTextRemoveEvent>(object, removed.changePosition(),
                                                            TextToTell(box, removed.textRemoved()));
    }
    case QAccessible::TextUpdated: {
        const auto& updated = static_cast<QAccessibleTextUpdateEvent&>(event);
        return std::make_unique<QAccessibleTextUpdateEvent>(object, updated.changePosition(),
                                                            TextToTell(box, updated.textRemoved()),
                                                            TextToTell(box, updated.textInserted()));
    }
    case QAccessible::ValueChanged: {
        const auto& changed = static_cast<QAccessibleValueChangeEvent&>(event);
        return std::make_unique<QAccessibleValueChangeEvent>(object, TextToTell(box, changed.value().toString()));
    }
    // Caret and selection events, for example, carry positions and no text.
    default: return nullptr;
    }
}

}  // namespace

QString TextToTell(const QLineEdit& box, const QString& text) {
    switch (box.echoMode()) {
    case QLineEdit::Normal: return text;
    case QLineEdit::NoEcho: return QString();
    case QLineEdit::Password:
    case QLineEdit::PasswordEchoOnEdit: break;
    }
    // size() counts UTF-16 units: "abc" gives "***", and a character stored as a surrogate pair
    // gives two marks, so text offsets still fit.
    return QString(text.size(), QChar(MaskCharacter));
}

std::unique_ptr<QAccessibleEvent> MaskedTextEvent(QAccessibleEvent& event) {
    const auto* box = qobject_cast<const QLineEdit*>(event.object());
    if (!box || box->echoMode() == QLineEdit::Normal)
        return nullptr;
    std::unique_ptr<QAccessibleEvent> masked = MaskedCopy(event, *box);
    // The copy is built from the object alone, so the child index has to be carried over.
    if (masked)
        masked->setChild(event.child());
    return masked;
}

bool IsUnseenTextChange(QAccessibleEvent& event) {
    const auto* box = qobject_cast<const QLineEdit*>(event.object());
    // isVisible is also false for a box whose window or other ancestor is hidden.
    if (!box || box->isVisible())
        return false;
    switch (event.type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::ValueChanged:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextCaretMoved: return true;
    default: return false;
    }
}

void InstallSecretMasking() {
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&TellMasked);
    // A second call gets TellMasked itself back; kept as nextHandler, it would make Tell and
    // TellMasked call each other forever.
    if (previous != &TellMasked)
        nextHandler = previous;
}

}  // namespace platform::ui
