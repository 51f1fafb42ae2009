#pragma once
// What the Options window does with a folder or web shortcut: Properties, Delete and Execute.
// The kind and name come from the selection state the last left click set.

#include "launcher/stores/shortcut_kind.h"

#include <QString>

namespace launcher {

struct OptionsRoles;
class OptionsAccess;

// The pop-up item: the kind by SelectedKind, the name from that kind's list.
void ShowDatabaseShortcutPropertiesFromPopup(const OptionsRoles& roles, OptionsAccess& options);
// A double-click on a name of the folder or web list.
void ShowDatabaseShortcutProperties(const OptionsRoles& roles, OptionsAccess& options, ShortcutKind kind,
                                    const QString& name);
void DeleteDatabaseShortcut(const OptionsRoles& roles, OptionsAccess& options);
// SelectedShortcut "dir <name>" or "web <name>"; emptied afterwards.
void ExecuteDatabaseShortcut(const OptionsRoles& roles, OptionsAccess& options);

}  // namespace launcher
