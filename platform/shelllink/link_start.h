#pragma once
// Following shell links: what a link file says to start, for the shell.

#include "platform/shell/shell.h"

#include <QString>

#include <optional>

namespace platform::dosfs { class DosFs; }

namespace platform::shelllink {

// The link at a DOS path, read with our own reader: its full target, else the target by its
// relative path from the link's folder when only that is there; its arguments; its working
// folder when that exists, else the target's own folder. Nothing when the file cannot be read
// or is no link.
std::optional<shell::LinkStart> ReadLinkStart(const dosfs::DosFs& fs, const QString& dosLinkPath);

// Makes the shell follow the links it is asked to open or start.
void FollowShellLinks(shell::HostShell& shell);

}  // namespace platform::shelllink
