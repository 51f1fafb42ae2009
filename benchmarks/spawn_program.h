#pragma once
// Starts a program from an argument vector with a full environment, as the benchmarks'
// starts of the launcher and its yardsticks do.

#include <string>
#include <vector>

#include <sys/types.h>

namespace benchmarks {

// The started process, or -1 when it could not be started.
pid_t SpawnProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);

}  // namespace benchmarks
