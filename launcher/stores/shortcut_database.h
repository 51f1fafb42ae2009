#pragma once
// The folder and web shortcut databases, dirname.vlm and webname.vlm in the install
// directory. Every operation reads the whole file afresh and writes it back whole; nothing
// is kept between operations. The flows that call them ask the questions.

#include "launcher/stores/database_text.h"
#include "launcher/stores/install_folder.h"
#include "launcher/stores/shortcut_kind.h"

#include <QString>

#include <optional>

namespace launcher {

// InstallDir\<file name>.
QString DatabasePath(const InstallFolder& at, ShortcutKind kind);

// Whether the plain directory query finds the file (a hidden one it does not); the install
// folder is made current first.
bool DatabaseListed(const InstallFolder& at, ShortcutKind kind);
// Whether any file stands at the database's path, hidden ones included.
bool DatabaseFileExists(const InstallFolder& at, ShortcutKind kind);

// Copies the file at the path into place. A failed copy is not reported: the read that
// follows takes whatever is there. A bare name is taken from the install folder.
void CopyDatabaseFrom(const InstallFolder& at, ShortcutKind kind, const QString& path);

// The text by the reading rule; empty when the file cannot be opened or read.
DatabaseText ReadDatabase(const InstallFolder& at, ShortcutKind kind);
// The text of a database about to be changed; nothing when the file is there but cannot be
// read whole (locked, or not in the layout), since writing a changed text back would lose it.
// A missing file gives an empty text, since there is nothing to lose.
std::optional<DatabaseText> ReadDatabaseForChange(const InstallFolder& at, ShortcutKind kind);
// Replaces the whole file; false when the text cannot be stored or the write failed.
bool WriteDatabase(const InstallFolder& at, ShortcutKind kind, const DatabaseText& text);

}  // namespace launcher
