#pragma once
// What the Options window does with a listed document: make it a file shortcut, or open it.

#include <QString>

namespace launcher {

struct OptionsRoles;
class OptionsAccess;

// The File Shortcut window with its path fixed to the document's full path.
void AddDocumentToFileShortcuts(const OptionsRoles& roles, const QString& documentPath);
// Searches the documents folder for the entry (lower-cased) as the command box does and
// opens what it finds; the command box and the launch values are emptied afterwards.
void OpenDocument(const OptionsRoles& roles, OptionsAccess& options, const QString& entry);

}  // namespace launcher
