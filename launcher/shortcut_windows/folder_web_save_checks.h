#pragma once
// The checks a Save of the folder and web shortcut windows runs before it asks "Are you
// sure?", in their order, with the message each failure shows.

#include "launcher/stores/shortcut_kind.h"
#include "platform/ui/message_boxes.h"

#include <QString>

#include <optional>

namespace launcher {

struct SaveProblem {
    QString text;
    QString title;
    platform::ui::Icon icon;
};


// The first check that fails for the (normalised) name and the path or URL as typed, or
// nothing when the record may be saved. Last come the characters the database file cannot
// hold, so that a name or value it would lose is refused before the question.
std::optional<SaveProblem> FirstSaveProblem(ShortcutKind kind, const QString& name, const QString& value);

// "Are you sure?" and the title it carries in the kind's window.
inline const QString SaveQuestion = QStringLiteral("Are you sure?");
QString SaveQuestionTitle(ShortcutKind kind);

}  // namespace launcher
