#pragma once
// Password files: <name>.pas in the install directory, hidden, one plain line holding a
// salted yescrypt hash of the password. Files written by earlier versions hold the password
// scrambled (top bit of every character inverted); they are still accepted, and the next
// save replaces them with a hash.

#include "launcher/passwords/lock_state.h"

#include <QString>

namespace platform::dosfs { class DosFs; }

namespace launcher {

struct InstallFolder;

// A typed password as it is stored and compared: lower-cased, then trimmed.
QString NormalizePassword(const QString& typed);

// Every character's Windows-1252 code with its top bit inverted; its own inverse.
// Characters the code page lacks pass through unchanged.
QString ScramblePassword(const QString& text);

// "<name>.pas".
QString PasswordFileName(const QString& shortcutName);

// Writes <installDir>\<name>.pas (hidden) with a fresh hash of the normalised password,
// replacing any earlier file atomically. False, with nothing written, when the normalised
// password is empty, cannot be hashed, or the write fails.
bool StorePassword(platform::dosfs::DosFs& fs, const QString& installDir,
                   const QString& shortcutName, const QString& clearPassword);
// The same in the install folder (made current first).
bool StorePassword(const InstallFolder& at, const QString& shortcutName, const QString& clearPassword);

// Whether the typed text (normalised) is the password of <installDir>\<name>.pas. A missing
// file, or one that holds an empty line, means the empty password: only empty text is correct.
// A file that exists but cannot be read matches nothing at all.
bool CheckPassword(const platform::dosfs::DosFs& fs, const QString& installDir,
                   const QString& typed, const QString& shortcutName);
// The same in the install folder (made current first).
bool CheckPassword(const InstallFolder& at, const QString& typed, const QString& shortcutName);

// Whether <name>.pas exists (hidden or not).
bool HasPasswordFile(const platform::dosfs::DosFs& fs, const QString& installDir,
                     const QString& shortcutName);
bool HasPasswordFile(const InstallFolder& at, const QString& shortcutName);

// Clears the attributes of <name>.pas and deletes it; true when no such file remains.
bool RemovePasswordFile(platform::dosfs::DosFs& fs, const QString& installDir,
                        const QString& shortcutName);
bool RemovePasswordFile(const InstallFolder& at, const QString& shortcutName);

}  // namespace launcher
