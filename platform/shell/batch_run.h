#pragma once
// Runs the lines of a batch file on the DOS file system: each line on its own, a line that
// fails is reported and the next one runs, "exit" ends the run.

#include <QString>
#include <QStringList>

namespace platform::dosfs { class DosFs; }

namespace platform::shell {

// Runs the lines in order; relative paths start at the file system's current folder. Gives
// one message for each line that failed or was not run, "line 2: ..." (counted from 1).
// "del" removes files only, and as the desktop's own interpreter does, not read-only, hidden
// or system ones; "rmdir" removes empty folders only.
QStringList RunBatch(dosfs::DosFs& fs, const QStringList& lines);

}  // namespace platform::shell
