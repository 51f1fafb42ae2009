/*
 * Looks for the launcher's files in two places relative to the running program, found through
 * /proc, and returns the first that holds an executable launcher, as an absolute path.
 */
#include "launcher/starter/distribution_folder.h"

#include <climits>

#include <unistd.h>

namespace launcher::starter {

namespace {

std::string OwnFolder() {
    char path[PATH_MAX];
    const ssize_t size = ::readlink("/proc/self/exe", path, sizeof path);
    // readlink cuts a long path without an error, so a full buffer counts as failure.
    if (size <= 0 || size == static_cast<ssize_t>(sizeof path))
        return {};
    const std::string program(path, static_cast<std::size_t>(size));
    return program.substr(0, program.rfind('/'));
}

bool HoldsLauncher(const std::string& folder) { return ::access((folder + "/velmos.exe").c_str(), X_OK) == 0; }

}  // namespace

std::string DistributionFolder() {
    const std::string own = OwnFolder();
    if (own.empty())
        return {};
    for (const std::string& folder : {own + "/dist", own + "/../lib/velmo-strell"}) {
        char resolved[PATH_MAX];
        // realpath also removes the "..": /usr/bin/../lib becomes /usr/lib.
        if (HoldsLauncher(folder) && ::realpath(folder.c_str(), resolved))
            return resolved;
    }
    return {};
}

}  // namespace launcher::starter
