/*
 * Builds each database's path from the install folder and the kind's file name, and moves whole
 * files between disk and DatabaseText. No state is shared between the functions, so a change is a
 * ReadDatabaseForChange, an edit by the caller, then a WriteDatabase.
 */
#include "launcher/stores/shortcut_database.h"

#include "launcher/stores/database_file.h"
#include "platform/dosfs/dosfs.h"

namespace launcher {

using platform::dosfs::JoinPath;

QString DatabasePath(const InstallFolder& at, ShortcutKind kind) {
    return JoinPath(at.dir, DatabaseFileName(kind));
}

bool DatabaseListed(const InstallFolder& at, ShortcutKind kind) {
    EnterInstallDir(at);
    return !at.fs.dirNames(DatabasePath(at, kind)).isEmpty();
}

bool DatabaseFileExists(const InstallFolder& at, ShortcutKind kind) {
    return at.fs.exists(DatabasePath(at, kind));
}

void CopyDatabaseFrom(const InstallFolder& at, ShortcutKind kind, const QString& path) {
    EnterInstallDir(at);
    at.fs.copyFile(path, DatabasePath(at, kind));
    // Entered again so that the install folder is current for whatever follows the copy.
    EnterInstallDir(at);
}

DatabaseText ReadDatabase(const InstallFolder& at, ShortcutKind kind) {
    EnterInstallDir(at);
    const auto bytes = at.fs.readFile(DatabasePath(at, kind));
    return bytes ? DatabaseTextOf(*bytes) : DatabaseText();
}

std::optional<DatabaseText> ReadDatabaseForChange(const InstallFolder& at, ShortcutKind kind) {
    const QString path = DatabasePath(at, kind);
    if (!at.fs.exists(path))
        return DatabaseText();
    const auto bytes = at.fs.readFile(path);
    // An unreadable file and one in another layout both end in nullopt, which callers must tell
    // apart from the empty text of a missing file.
    if (bytes && IsDatabaseLayout(*bytes))
        return DatabaseTextOf(*bytes);
    return std::nullopt;
}

bool WriteDatabase(const InstallFolder& at, ShortcutKind kind, const DatabaseText& text) {
    EnterInstallDir(at);
    // The bytes are made before the file is touched, so a text that cannot be stored leaves the
    // old file as it was.
    const auto bytes = DatabaseFileBytes(text);
    return bytes && at.fs.writeFile(DatabasePath(at, kind), *bytes);
}

}  // namespace launcher
