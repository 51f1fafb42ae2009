#pragma once
// Batch files run by the platform's own interpreter in a process of their own (velmorun.exe),
// which outlives the program that started it and reads the whole file before the first line,
// so a batch file may delete itself and that program.

namespace platform::shell {

class HostShell;

// Makes the shell start ".bat" files through velmorun.exe under the shell's prefix. A shell
// without it starts no batch files.
void UseOwnBatchRunner(HostShell& shell);

}  // namespace platform::shell
