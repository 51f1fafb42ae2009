#include "platform/prefix/default_prefix.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace platform::prefix {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string homeFolder() {
    const std::string home = variable("HOME");
    if (!home.empty())
        return home;
    const passwd* user = ::getpwuid(::geteuid());
    return user && user->pw_dir ? user->pw_dir : "/";
}

}  // namespace

std::string DefaultPrefix() {
    const std::string own = variable("VELMO_PREFIX");
    if (!own.empty())
        return own;
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    const std::string data = variable("XDG_DATA_HOME");
    if (data.starts_with('/'))
        return data + "/velmo-strell";
    return homeFolder() + "/.local/share/velmo-strell";
}

}  // namespace platform::prefix
