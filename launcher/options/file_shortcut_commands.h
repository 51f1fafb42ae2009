#pragma once
// What the Options window does with a file shortcut: Properties, the error solving after a
// double-click that failed, Delete and Execute. Messages appear over the Options window.

#include <QString>

namespace launcher {

struct OptionsRoles;
class OptionsAccess;

// The pop-up item: the properties window, or "There is an error in this command".
void ShowFileShortcutProperties(const OptionsRoles& roles, OptionsAccess& options, const QString& name);
// A double-click: the properties window, or the error solving questions.
void ShowFileShortcutPropertiesOrSolveError(const OptionsRoles& roles, OptionsAccess& options, const QString& name);
// The file shortcut list's current item: the delete prompt when it has a password, else the
// plain question.
void DeleteFileShortcut(const OptionsRoles& roles, OptionsAccess& options);
// SelectedShortcut: opened, after the launch password prompt when it has a password.
void ExecuteFileShortcut(const OptionsRoles& roles, OptionsAccess& options);

}  // namespace launcher
