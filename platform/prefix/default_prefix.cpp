/*
 * Works out the prefix path from the environment, with the user database behind HOME; it neither
 * creates the folder nor checks that it exists.
 */
#include "platform/prefix/default_prefix.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace platform::prefix {

namespace {

// Unset and empty look the same to callers, so an empty VELMO_PREFIX falls through to the next
// choice.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder() {
    const std::string home = Variable("HOME");
    if (!home.empty())
        return home;
    const passwd* user = ::getpwuid(::geteuid());
    return user && user->pw_dir ? user->pw_dir : "/";
}

}  // namespace

std::string DefaultPrefix() {
    const std::string own = Variable("VELMO_PREFIX");
    if (!own.empty())
        return own;
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    const std::string data = Variable("XDG_DATA_HOME");
    if (data.starts_with('/'))
        return data + "/velmo-strell";
    return HomeFolder() + "/.local/share/velmo-strell";
}

}  // namespace platform::prefix
