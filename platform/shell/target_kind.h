#pragma once
// What a host file is, as far as starting it goes.

#include <QString>

namespace platform::shell {

enum class TargetKind {
    Folder,
    ShellLink,         // ".lnk"
    BatchFile,         // ".bat", for our own interpreter
    WindowsProgram,    // begins with "MZ", whatever its name (.exe, .com, .scr, ...)
    WindowsInstaller,  // ".msi"
    HostProgram,       // an executable file of the host
    Document,          // anything else: for the desktop's opener
};

// The kind of an existing host file or folder. A Windows program is known by its first bytes,
// so that its execute bit (Wine sets it) never makes the host try to run it.
TargetKind KindOfTarget(const QString& hostPath);

}  // namespace platform::shell
