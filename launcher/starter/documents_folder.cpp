/*
 * Picks the folder that a new prefix can link to as the user's documents. DocumentsFolderToLink
 * gathers two candidates, the xdg-user-dir answer and Documents under HOME, and returns the first
 * that Fits accepts. The helper runs as a child process whose output is read through a pipe; if it
 * cannot start or exits with an error, its candidate is empty and the next one gets its turn.
 * Candidates are compared in resolved form but returned as written.
 */
#include "launcher/starter/documents_folder.h"

#include "platform/desktop/activation_tokens.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace launcher::starter {

namespace {

// This process's environment without the caller's activation tokens: they are the launcher's
// to use, and a helper that inherited them could spend them.
std::vector<char*> EnvironmentWithoutTokens() {
    // The pointers are borrowed from environ, not copied, so the list is valid only while the
    // environment stays unchanged.
    std::vector<char*> kept;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable(*entry);
        // The added '=' makes the whole name match; a variable whose name merely begins the same
        // way is kept.
        if (!variable.starts_with(std::string(platform::desktop::WaylandTokenVariable) + '=') &&
            !variable.starts_with(std::string(platform::desktop::StartupIdVariable) + '='))
            kept.push_back(*entry);
    }
    kept.push_back(nullptr);
    return kept;
}

// What xdg-user-dir prints for DOCUMENTS, without its line break; empty when it cannot run.
std::string XdgDocumentsFolder() {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate made as standard output stays open across exec, while O_CLOEXEC closes both
    // original pipe ends in the child.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>("xdg-user-dir"), const_cast<char*>("DOCUMENTS"), nullptr};
    pid_t pid = 0;
    std::vector<char*> environment = EnvironmentWithoutTokens();
    const bool started = ::posix_spawnp(&pid, "xdg-user-dir", &actions, nullptr, argv, environment.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char chunk[4096];
    // The parent's own write end is closed by now; otherwise read would never return 0 and this
    // loop would hang after the helper ends. A read interrupted by a signal is tried again.
    for (ssize_t got; started && (got = ::read(out[0], chunk, sizeof chunk)) != 0;) {
        if (got > 0)
            text.append(chunk, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    }
    ::close(out[0]);
    int status = 0;
    // waitpid also reaps the child, and is skipped when none was started. Output from a helper
    // that failed is discarded.
    if (!started || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// The weakly canonical form follows links in the part that exists and accepts a missing rest, so a
// prefix not made yet can be compared too. Empty on error.
std::filesystem::path Resolved(const std::string& path) {
    std::error_code error;
    const std::filesystem::path out = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    return error ? std::filesystem::path() : out;
}

// Whether `inner` is `outer` or lies below it.
bool Within(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty())
            continue;  // the trailing slash of a folder path
        if (i == inner.end() || *i != *o)
            return false;
    }
    return true;
}

// With home /home/u, the answer /home/u is refused as the home folder. With prefix
// /home/u/Documents/p, /home/u/Documents is refused because the prefix lies within it.
bool Fits(const std::string& candidate, const std::filesystem::path& home, const std::filesystem::path& prefix) {
    std::error_code error;
    if (candidate.empty() || candidate.front() != '/' || !std::filesystem::is_directory(candidate, error))
        return false;
    const std::filesystem::path folder = Resolved(candidate);
    return !folder.empty() && folder != home && !Within(prefix, folder);
}

}  // namespace

std::string DocumentsFolderToLink(const std::string& prefix) {
    const char* homeVariable = std::getenv("HOME");
    const std::string homeText = homeVariable ? homeVariable : "";
    const std::filesystem::path home = homeText.empty() ? std::filesystem::path() : Resolved(homeText);
    const std::filesystem::path prefixFolder = Resolved(prefix);
    if (prefixFolder.empty())
        return {};
    // Without HOME the second candidate is empty, which Fits refuses.
    for (const std::string& candidate : {XdgDocumentsFolder(), homeText.empty() ? std::string() : homeText + "/Documents"}) {
        if (Fits(candidate, home, prefixFolder))
            return candidate;
    }
    return {};
}

}  // namespace launcher::starter
