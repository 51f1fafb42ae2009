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

// Opens every link in the start-up folder, hidden ones too, in directory order, through the
// shell, as the command box opens a link: a shell that follows links (FollowShellLinks) starts
// its target with its arguments, in its working folder, through Wine where the target is a
// Windows program on a Wine prefix. Gives the links that started.
QStringList RunStartUpFolder(const dosfs::DosFs& fs, shell::Shell& shell);

}  // namespace platform::shelllink
