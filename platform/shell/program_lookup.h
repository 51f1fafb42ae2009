#pragma once
// Finding a host program by name.

#include <QString>

namespace platform::shell {

// A program named without a folder is looked up on PATH, so that a missing one is a plain
// failure rather than a process that never starts. Gives its path, or empty.
QString ResolveProgram(const QString& program);

}  // namespace platform::shell
