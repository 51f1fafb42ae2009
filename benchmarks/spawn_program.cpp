/*
 * Copies the caller's strings into mutable vectors, builds null-terminated pointer arrays over the
 * copies and hands both to posix_spawn.
 */
#include "benchmarks/spawn_program.h"

#include <spawn.h>

namespace benchmarks {

namespace {

// The pointers reach into the strings given, which must stay alive and unchanged for as long as
// the result is used.
std::vector<char*> PointersTo(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

pid_t SpawnProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    std::vector<std::string> argv = arguments;
    std::vector<std::string> envp = environment;
    const std::vector<char*> argvPointers = PointersTo(argv);
    const std::vector<char*> envpPointers = PointersTo(envp);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argvPointers[0], nullptr, nullptr, argvPointers.data(), envpPointers.data()) != 0)
        return -1;
    return pid;
}

}  // namespace benchmarks
