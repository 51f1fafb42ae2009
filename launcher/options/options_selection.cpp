/*
 * Writes a chosen name into the selection; the Choose functions call the Select ones and then add
 * the text to execute. Choosing the folder shortcut "Tools" gives location "Tools " with its
 * trailing space, name "Tools", kind "f" and shortcut "dir Tools".
 */
#include "launcher/options/options_selection.h"

namespace launcher {

void SelectFolderShortcut(OptionsSelection& selection, const QString& name) {
    selection.SelectedLocation = name + QLatin1Char(' ');
    selection.SelectedName = name;
    selection.SelectedKind = QStringLiteral("f");
}

// Leaves SelectedShortcut untouched, like its folder counterpart.
void SelectWebShortcut(OptionsSelection& selection, const QString& name) {
    selection.SelectedLocation = name;
    selection.SelectedName = name;
    selection.SelectedKind = QStringLiteral("w");
}

void ChooseFolderShortcut(OptionsSelection& selection, const QString& name) {
    SelectFolderShortcut(selection, name);
    selection.SelectedShortcut = QStringLiteral("dir ") + name;
}

void ChooseWebShortcut(OptionsSelection& selection, const QString& name) {
    SelectWebShortcut(selection, name);
    selection.SelectedShortcut = QStringLiteral("web ") + name;
}

}  // namespace launcher
