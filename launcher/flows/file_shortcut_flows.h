#pragma once
// The checks and messages around file shortcuts, in the order the windows and the Options
// commands ask them, over the file shortcut store.

#include "launcher/stores/file_shortcut_store.h"

#include <QString>

#include <optional>

namespace launcher {

class Services;

enum class NameVerdict { Accepted, Refused };

// A name the file system cannot hold as one file name (or one the probe cannot create).
inline const QString UnusableNameMessage = QStringLiteral(
    "Shortcut names must be usable as file names: they cannot contain \\ / : * ? \" < > |");
// The probe folder vmx is missing and cannot be created.
QString ProbeFolderMessage(const InstallFolder& at);
// No probe file of any name can be made in the probe folder.
QString ProbeFolderNotWritableMessage(const InstallFolder& at);
// A save that failed; the windows show it for SaveResult::NotSaved (OK, exclamation icon,
// title "Velmo Strell").
inline const QString FileShortcutNotSavedMessage =
    QStringLiteral("The file shortcut could not be saved.");
void ShowFileShortcutNotSaved(Services& services);

// Each check shows its own messages and asks its own question.
NameVerdict CheckReservedName(Services& services, const QString& name);
// A new name, probed: the overwrite question for an existing shortcut, then the refusals.
NameVerdict CheckNewName(Services& services, const QString& name);
NameVerdict CheckRenamedName(Services& services, const QString& oldName, const QString& newName);

// Saved: all files written and "File shortcut has been saved" shown. Refused: the name or
// path cannot be stored; a message has been shown and nothing written. NotSaved: a write
// failed and the steps after it did not run (the password file is left as it was); the
// caller shows FileShortcutNotSavedMessage.
enum class SaveResult { Saved, Refused, NotSaved };
SaveResult SaveFileShortcut(Services& services, const QString& name, const QString& targetPath,
                            const std::optional<QString>& password, const PasswordStore& storePassword = {});

}  // namespace launcher
