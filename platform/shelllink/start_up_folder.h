#pragma once
// The start-up folder of drive c: every link in it starts at log-in.

#include <QString>
#include <QStringList>

namespace platform::dosfs { class DosFs; }
namespace platform::shell { class Shell; }

namespace platform::shelllink {

QString StartUpFolder();  // "c:\windows\start menu\programs\startup"

// Whether a DOS folder (with or without a trailing backslash, any case) is the start-up folder.
bool IsStartUpFolder(const dosfs::DosFs& fs, const QString& folder);

// Starts the target of every readable link in the start-up folder, in directory order, with
// its arguments and working folder (else the target's own), through the shell; a link whose
// full target is gone is followed by its relative path. Gives the targets that were started.
QStringList RunStartUpFolder(dosfs::DosFs& fs, shell::Shell& shell);

}  // namespace platform::shelllink
