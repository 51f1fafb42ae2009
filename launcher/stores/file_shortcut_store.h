#pragma once
// File shortcuts: hidden one-line files in the install directory, all named after the
// shortcut: N (its target folder), N.ex (its target path) and, when protected, N.pas.
// Names are tested by creating a probe file in the probe folder vmx, which is empty between
// operations.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace launcher {

class Application;

struct FileShortcut {
    QString name;
    QString TargetFolder;   // no trailing backslash except for a drive root
    QString TargetPath;     // as typed or picked, trimmed
    bool hasPassword = false;  // N.pas exists
};

enum class NameVerdict { Accepted, Refused };

// A name the file system cannot hold as one file name (or one the probe cannot create).
inline const QString UnusableNameMessage = QStringLiteral(
    "Shortcut names must be usable as file names: they cannot contain \\ / : * ? \" < > |");
// The probe folder vmx is missing and cannot be created.
QString ProbeFolderMessage(Application& app);
// No probe file of any name can be made in the probe folder.
QString ProbeFolderNotWritableMessage(Application& app);
// A save that failed; the windows show it for SaveResult::NotSaved (OK, exclamation icon,
// title "Velmo Strell").
inline const QString FileShortcutNotSavedMessage =
    QStringLiteral("The file shortcut could not be saved.");
void ShowFileShortcutNotSaved(Application& app);

// The shortcut files of a name.
QString ProbeFolder(Application& app);  // InstallDir\vmx
QString ShortcutMainFile(Application& app, const QString& name);
QString ShortcutTargetFile(Application& app, const QString& name);    // N.ex
QString ShortcutPasswordFile(Application& app, const QString& name);  // N.pas

// The checks show their own messages. Names are trimmed and lower-cased first.
NameVerdict CheckReservedName(Application& app, const QString& name);
NameVerdict ProbeNewName(Application& app, const QString& name);
NameVerdict ProbeRenamedName(Application& app, const QString& oldName, const QString& newName);

// Writes N.pas in the stored form with the hidden attribute (the passwords' StorePassword);
// false when it could not be written.
using PasswordStore = std::function<bool(const QString& name, const QString& password)>;

// Saved: all files written and "File shortcut has been saved" shown. Refused: the name or
// path cannot be stored; a message has been shown and nothing written. NotSaved: a write
// failed and the steps after it did not run (the password file is left as it was); the
// caller shows FileShortcutNotSavedMessage.
enum class SaveResult { Saved, Refused, NotSaved };
SaveResult SaveFileShortcut(Application& app, const QString& name, const QString& targetPath,
                            const std::optional<QString>& password,
                            const PasswordStore& storePassword = {});

// The folder part of a target path: before its last backslash (or "/"), a drive root keeping
// its backslash; a path without one gives the folder it resolves in (the current folder).
QString TargetFolderOf(Application& app, const QString& targetPath);

// Nothing when N or N.ex cannot be opened.
std::optional<FileShortcut> ReadFileShortcut(Application& app, const QString& name);
// Files of the install directory without extension, hidden ones included, system ones not.
QStringList ListFileShortcuts(Application& app);
// true when the main file and N.ex were renamed (and N.pas, when present).
bool RenameFileShortcut(Application& app, const QString& oldName, const QString& newName);
// Clears the attributes and deletes N, N.ex and N.pas; true when none of them is left.
bool RemoveFileShortcut(Application& app, const QString& name);

}  // namespace launcher
