#include "launcher/shortcut_windows/renamed_shortcut_name.h"

#include "launcher/flows/database_flows.h"
#include "launcher/stores/shortcut_database.h"

namespace launcher {

std::optional<QString> RenamedShortcutNameProblem(const QString& name) {
    // A name of spaces only is as unreadable as an empty one.
    if (name.trimmed().isEmpty())
        return RenamedNameEmptyMessage;
    if (name.contains(QLatin1Char(':')))
        return RenamedNameColonMessage;
    if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')))
        return RenamedNameLineBreakMessage;
    return ShortcutTextProblem(name);
}

}  // namespace launcher
