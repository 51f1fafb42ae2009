#include "platform/instance/channel/channel_name.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::instance {

namespace {

std::string CanonicalKey(const std::string& keyPath) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(keyPath, error);
    // A folder not made yet is named by its existing part, resolved, and the rest as written.
    std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, error);
    if (error)
        canonical = absolute.lexically_normal();
    std::string key = canonical.string();
    while (key.size() > 1 && key.back() == '/')
        key.pop_back();
    return key;
}

// FNV-1a: a stable digest that needs no library; the names only tell folders apart.
std::uint64_t DigestOf(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// The longest folder whose channel names still fit a socket's path.
constexpr std::size_t LongestFolder = sizeof(sockaddr_un::sun_path) - sizeof("/velmo-strell-0123456789abcdef");

// Why the folder is no folder of the user's alone (not a link, owned by the user, open to
// nobody else); empty when it is one. A folder this makes for itself is closed to others
// when it was not.
std::string PrivacyProblem(const std::string& path, bool ownMaking) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT ? "is missing" : "cannot be used";
    if (S_ISLNK(st.st_mode))
        return "is a link";
    if (!S_ISDIR(st.st_mode))
        return "is not a folder";
    if (st.st_uid != ::geteuid())
        return "is another user's";
    if ((st.st_mode & 077) != 0 && !(ownMaking && ::chmod(path.c_str(), S_IRWXU) == 0))
        return "is open to others";
    if (path.size() > LongestFolder)
        return "is too long a path";
    return {};
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string TemporaryCandidate() {
    const std::string tmp = Variable("TMPDIR");
    return (tmp.starts_with('/') ? tmp : "/tmp") + "/velmo-strell-runtime-" + std::to_string(::geteuid());
}

// A folder in the user's cache, where no other user can make it first.
std::string CacheCandidate() {
    std::string cache = Variable("XDG_CACHE_HOME");
    if (!cache.starts_with('/')) {
        const std::string home = Variable("HOME");
        const passwd* user = home.empty() ? ::getpwuid(::geteuid()) : nullptr;
        cache = (home.empty() ? std::string(user && user->pw_dir ? user->pw_dir : "/") : home) + "/.cache";
    }
    ::mkdir(cache.c_str(), S_IRWXU);
    return cache + "/velmo-strell-runtime";
}

}  // namespace

RuntimeFolderChoice ChooseRuntimeFolder() {
    RuntimeFolderChoice choice;
    const auto passedOver = [&choice](const std::string& what, const std::string& brief, const std::string& problem) {
        if (choice.problem.empty()) {
            choice.problem = what + " " + problem;
            choice.brief = brief + " " + problem + ".";
        }
    };
    const std::string runtime = Variable("XDG_RUNTIME_DIR");
    if (!runtime.empty()) {
        const std::string problem = runtime.starts_with('/') ? PrivacyProblem(runtime, false) : "is not absolute";
        if (problem.empty())
            return {runtime, {}, {}};
        passedOver("The runtime folder " + runtime, "$XDG_RUNTIME_DIR", problem);
    }
    const std::string temporary = TemporaryCandidate();
    const std::string cache = CacheCandidate();
    for (const std::string& own : {temporary, cache}) {
        ::mkdir(own.c_str(), S_IRWXU);
        const std::string problem = PrivacyProblem(own, true);
        if (problem.empty()) {
            choice.folder = own;
            return choice;
        }
        const std::string tmp = Variable("TMPDIR");
        passedOver("The folder " + own,
                   own == temporary ? (tmp.starts_with('/') ? "The $TMPDIR folder" : "The /tmp folder")
                                      : "The cache folder",
                   problem);
    }
    return choice;
}

std::string RuntimeFolder() { return ChooseRuntimeFolder().folder; }

ChannelPlace ChannelFor(const std::string& keyPath) {
    const RuntimeFolderChoice runtime = ChooseRuntimeFolder();
    if (runtime.folder.empty())
        return {{}, runtime.problem, runtime.brief};
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(DigestOf(CanonicalKey(keyPath))));
    const std::string name = runtime.folder + "/velmo-strell-" + digest;
    if (runtime.problem.empty())
        return {name, {}, {}};
    return {name, runtime.problem + "; the launcher's channel is in " + runtime.folder + " instead.", runtime.brief};
}

std::string ChannelName(const std::string& keyPath) { return ChannelFor(keyPath).name; }

}  // namespace platform::instance
