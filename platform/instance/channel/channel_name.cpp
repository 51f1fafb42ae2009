#include "platform/instance/channel/channel_name.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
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

// A folder of the user's alone: not a link, owned by the user, open to nobody else.
bool PrivateFolder(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    return (st.st_mode & 077) == 0 || ::chmod(path.c_str(), S_IRWXU) == 0;
}

std::string PrivateTemporaryFolder() {
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = tmp && *tmp == '/' ? tmp : "/tmp";
    const std::string folder = base + "/velmo-strell-runtime-" + std::to_string(::geteuid());
    ::mkdir(folder.c_str(), S_IRWXU);
    return PrivateFolder(folder) ? folder : std::string();
}

}  // namespace

std::string RuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/')
        return runtime;
    return PrivateTemporaryFolder();
}

std::string ChannelName(const std::string& keyPath) {
    const std::string folder = RuntimeFolder();
    if (folder.empty())
        return {};
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(DigestOf(CanonicalKey(keyPath))));
    return folder + "/velmo-strell-" + digest;
}

}  // namespace platform::instance
