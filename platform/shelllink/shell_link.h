#pragma once
// Shell links (.lnk files) in the binary format Windows reads, and the one place the platform
// writes them: a link in the start-up folder also makes the host start it at log-in.

#include "platform/dosfs/dosfs.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform::shelllink {

// What a link holds: the DOS path it points to and how to start it.
struct ShellLink {
    QString target;         // full DOS path, "c:\velmo\velmos.exe"
    QString arguments;
    QString workingFolder;
    QString relativePath;   // target relative to the folder the link lies in

    bool operator==(const ShellLink&) const = default;
};

// The bytes of a link file.
QByteArray WriteShellLink(const ShellLink& link);

// The link in the bytes, or nothing when they are not a link we can read. Safe on any input.
std::optional<ShellLink> ReadShellLink(const QByteArray& bytes);

// Writes folder\name (folder with or without a trailing backslash) pointing at target, to be
// started in the target's folder. A link in the start-up folder also registers the prefix's
// autostart entry (autostart_entry.h). False when the link, or that entry, cannot be written.
bool fCreateShellLink(dosfs::DosFs& fs, const QString& folder, const QString& name,
                      const QString& target, const QString& arguments);

}  // namespace platform::shelllink
