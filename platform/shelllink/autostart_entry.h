#pragma once
// The desktop session's autostart entry of a prefix: at log-in it runs velmorun.exe on the
// prefix's start-up folder, the way the desktop the launcher was written for starts the links
// in that folder. One entry per prefix, named after the prefix's canonical path.

#include <QByteArray>
#include <QString>

namespace platform::dosfs { class DosFs; }

namespace platform::shelllink {

// $XDG_CONFIG_HOME/autostart, or ~/.config/autostart when that is unset or not absolute.
QString AutostartFolder();

// "velmo-strell-<16 hex digits of the path's SHA-256>.desktop".
QString AutostartFileName(const QString& canonicalPrefix);

// The entry's text, named "Velmo Strell" with the package's icon: its Exec line starts the
// runner with the start-up option and the prefix, each path quoted and escaped so the session
// hands them over unchanged.
QByteArray AutostartEntryText(const QString& runnerHostPath, const QString& prefixHostFolder);

// Writes (or rewrites) the entry of fs's prefix, with the runner in the prefix's system
// folder, which this also puts there from beside the running program. False when the entry
// cannot be written.
bool RegisterStartUpFolder(dosfs::DosFs& fs);

}  // namespace platform::shelllink
