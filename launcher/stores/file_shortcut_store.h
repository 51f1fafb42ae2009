#pragma once
// File shortcuts: hidden one-line files in the install directory, all named after the
// shortcut: N (its target folder), N.ex (its target path) and, when protected, N.pas.
// Names are tested by creating a probe file in the probe folder vmx, which is empty between
// operations. Names are trimmed and lower-cased first.

#include "launcher/stores/install_folder.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace launcher {

struct FileShortcut {
    QString name;
    QString TargetFolder;   // no trailing backslash except for a drive root
    QString TargetPath;     // as typed or picked, trimmed
    bool hasPassword = false;  // N.pas exists
};

// The shortcut files of a name.
QString ProbeFolder(const InstallFolder& at);  // InstallDir\vmx
QString ShortcutMainFile(const InstallFolder& at, const QString& name);
QString ShortcutTargetFile(const InstallFolder& at, const QString& name);    // N.ex
QString ShortcutPasswordFile(const InstallFolder& at, const QString& name);  // N.pas

// The trimmed, lower-cased name a shortcut is stored under.
QString NormalizedShortcutName(const QString& name);
// Whether the name (normalised) can be one file name; anything else is never used in a path.
bool UsableShortcutName(const QString& name);
// Whether the name (normalised) is a command of the command box.
bool IsReservedName(const QString& name);

// What stands in the install directory under a shortcut name.
struct NameInInstallDir {
    bool file = false;     // hidden files included
    bool folder = false;
    bool hidden = false;
};

// What a probe of a name found. The probe file is gone again when it returns.
struct NameProbe {
    enum class Outcome {
        Probed,               // existing and listed hold what the probe found
        UnusableName,         // a name is no file name, or no probe file of it can be made
        ProbeFolderMissing,   // vmx is missing and cannot be created
        ProbeFolderReadOnly,  // no probe file of any name can be made in vmx
    };
    Outcome outcome = Outcome::Probed;
    NameInInstallDir existing;  // under the (new) name
    bool listed = false;        // the probe file passes the listing rule: no full stop in it
};
// A probe file of the name.
NameProbe ProbeNewName(const InstallFolder& at, const QString& name);
// A copy under the old name, renamed to the new one.
NameProbe ProbeRenamedName(const InstallFolder& at, const QString& oldName, const QString& newName);

// Writes N.pas in the stored form with the hidden attribute (the passwords' StorePassword);
// false when it could not be written.
using PasswordStore = std::function<bool(const QString& name, const QString& password)>;

// Written: all files written. Refused: the name is unusable, or the name or path cannot be
// stored; nothing written. NotWritten: a write failed and the steps after it did not run (the
// password file is left as it was).
enum class WriteResult { Written, Refused, NotWritten };
WriteResult WriteFileShortcut(const InstallFolder& at, const QString& name, const QString& targetPath,
                              const std::optional<QString>& password, const PasswordStore& storePassword = {});

// The folder part of a target path: before its last backslash (or "/"), a drive root keeping
// its backslash; a path without one gives the folder it resolves in (the current folder).
QString TargetFolderOf(const platform::dosfs::DosFs& fs, const QString& targetPath);

// Nothing when N or N.ex cannot be opened.
std::optional<FileShortcut> ReadFileShortcut(const InstallFolder& at, const QString& name);
// Files of the install directory without extension, hidden ones included, system ones not.
QStringList ListFileShortcuts(const InstallFolder& at);
// true when the main file and N.ex were renamed (and N.pas, when present).
bool RenameFileShortcut(const InstallFolder& at, const QString& oldName, const QString& newName);
// Clears the attributes and deletes N, N.ex and N.pas; true when none of them is left.
bool RemoveFileShortcut(const InstallFolder& at, const QString& name);

}  // namespace launcher
