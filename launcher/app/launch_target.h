#pragma once
// What a launch opens: a target in its folder, as a file shortcut or the document search
// resolves them.

#include <QString>

namespace launcher {

struct LaunchTarget {
    QString ResolvedTarget;   // the path that is shell-opened, trimmed
    QString ResolvedFolder;   // the folder made current before the open
    QString PendingShortcut;  // the protected file shortcut whose password is asked, if any
};

}  // namespace launcher
