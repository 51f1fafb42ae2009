#pragma once
// How a folder or web shortcut becomes the Options window's selection.

#include "launcher/app/options_access.h"

namespace launcher {

// SelectedLocation (the name and one space for a folder, the name for a web shortcut, until
// its value is looked up), SelectedName and SelectedKind ("f" or "w").
void SelectFolderShortcut(OptionsSelection& selection, const QString& name);
void SelectWebShortcut(OptionsSelection& selection, const QString& name);

// A click in the folder or web list also makes it the shortcut Execute runs: SelectedShortcut
// "dir " or "web " followed by the name.
void ChooseFolderShortcut(OptionsSelection& selection, const QString& name);
void ChooseWebShortcut(OptionsSelection& selection, const QString& name);

}  // namespace launcher
