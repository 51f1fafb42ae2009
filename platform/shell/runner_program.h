#pragma once
// The platform's own host program, velmorun.exe: it runs batch files and the start-up folder
// of a prefix. It ships beside the programs and keeps a copy in the prefix's system folder, so
// that what the prefix starts later does not depend on the distribution folder.

#include <QString>

namespace platform::dosfs { class DosFs; }

namespace platform::shell {

QString RunnerFileName();        // "velmorun.exe"
QString RunnerInSystemFolder();  // "c:\windows\system\velmorun.exe"

// Host path of the runner: beside the running program, else the prefix's copy; empty when
// there is neither.
QString RunnerProgram(const dosfs::DosFs& fs);

// Copies the runner beside the running program into the prefix's system folder unless the
// same file is there already. False when there is no runner beside the program or the copy
// fails.
bool PlaceRunnerInPrefix(dosfs::DosFs& fs);

// The options of the runner.
QString RunnerBatchOption();    // "--batch" <host path of the batch file>
QString RunnerStartUpOption();  // "--startup"
QString RunnerPrefixOption();   // "--prefix" <host folder>

}  // namespace platform::shell
