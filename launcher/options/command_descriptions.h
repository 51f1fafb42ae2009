#pragma once
// The built-in commands the Options window lists, and what each one does in a sentence.

#include <QString>
#include <QStringList>

#include <optional>

namespace launcher {

// The twelve commands, in the order of the commands list.
QStringList BuiltInCommandNames();

// The description of a listed command; nothing for any other text.
std::optional<QString> CommandDescription(const QString& command);

inline const QString CommandDescriptionTitle = QStringLiteral("Velmo Strell Commands");

}  // namespace launcher
