#include "platform/prefix/documents_folder.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform::prefix {

namespace {

namespace fs = std::filesystem;

// The helpers run at the first start only; a hung one must not keep the launcher from coming.
constexpr auto HelperDeadline = std::chrono::seconds(10);

// This process's environment without the activation tokens it was started with: they belong
// to the launcher's window, and a helper that took one would spend it.
std::vector<char*> EnvironmentWithoutTokens() {
    std::vector<char*> out;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "DESKTOP_STARTUP_ID=", 19) != 0 && std::strncmp(*entry, "XDG_ACTIVATION_TOKEN=", 21) != 0)
            out.push_back(*entry);
    }
    out.push_back(nullptr);
    return out;
}

struct HelperRun {
    bool succeeded = false;  // started, and ended with status 0 before the deadline
    std::string output;
};

// Runs a program found on PATH with its output read back, its error output dropped.
HelperRun RunHelper(std::vector<const char*> argv) {
    argv.push_back(nullptr);
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> environment = EnvironmentWithoutTokens();
    pid_t pid = 0;
    const bool started = ::posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv.data()),
                                        environment.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    HelperRun run;
    if (!started) {
        ::close(out[0]);
        return run;
    }
    // The output ends when the helper does; one deadline for the whole run.
    const auto deadline = std::chrono::steady_clock::now() + HelperDeadline;
    bool ended = false;
    char chunk[4096];
    std::size_t used = 0;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd readable{out[0], POLLIN, 0};
        const int ready = ::poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        const ssize_t got = ::read(out[0], chunk + used, sizeof chunk - used);
        if (got > 0) {
            used += static_cast<std::size_t>(got);
            if (used == sizeof chunk) {
                run.output.append(chunk, used);
                used = 0;
            }
        } else if (got == 0) {
            ended = true;
            break;
        } else if (errno != EINTR) {
            break;
        }
    }
    run.output.append(chunk, used);
    ::close(out[0]);
    if (!ended)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.succeeded = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// What xdg-user-dir prints for DOCUMENTS, without its line break; empty when it cannot run.
std::string XdgDocumentsFolder() {
    HelperRun run = RunHelper({"xdg-user-dir", "DOCUMENTS"});
    if (!run.succeeded)
        return {};
    while (!run.output.empty() && run.output.back() == '\n')
        run.output.pop_back();
    return run.output;
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

fs::path Resolved(const std::string& path) {
    std::error_code error;
    const fs::path out = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? fs::path() : out;
}

// Whether `inner` is `outer` or lies below it.
bool Within(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty())
            continue;  // the trailing slash of a folder path
        if (i == inner.end() || *i != *o)
            return false;
    }
    return true;
}

// Whether the folder (there or not yet) may be linked: an absolute path, not the home, not
// holding the prefix.
bool Fits(const std::string& candidate, const fs::path& home, const fs::path& prefix) {
    if (candidate.empty() || candidate.front() != '/')
        return false;
    const fs::path folder = Resolved(candidate);
    return !folder.empty() && folder != home && !Within(prefix, folder);
}

bool MakeFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return IsFolder(folder);
}

}  // namespace

std::string DocumentsFolderForNewPrefix(const std::string& prefix) {
    const char* homeVariable = std::getenv("HOME");
    const std::string homeText = homeVariable ? homeVariable : "";
    if (homeText.empty())
        return {};
    const fs::path home = Resolved(homeText);
    const fs::path prefixFolder = Resolved(prefix);
    if (home.empty() || prefixFolder.empty())
        return {};
    const auto usable = [&](const std::string& folder) { return Fits(folder, home, prefixFolder); };

    // A folder the user chose: taken, and made when it is gone, rather than another one.
    const std::string chosen = XdgDocumentsFolder();
    if (usable(chosen))
        return MakeFolder(chosen) ? chosen : std::string();

    const std::string documents = homeText + "/Documents";
    if (!usable(documents))
        return {};
    if (IsFolder(documents))
        return documents;
    // Where it is installed, it makes the user's folders, under the names of the user's language.
    if (RunHelper({"xdg-user-dirs-update"}).succeeded) {
        const std::string made = XdgDocumentsFolder();
        if (usable(made) && IsFolder(made))
            return made;
    }
    return MakeFolder(documents) ? documents : std::string();
}

}  // namespace platform::prefix
