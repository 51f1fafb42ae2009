// velmo-strell: the command that users start. It shows the launcher running on the user's
// prefix when there is one, without loading anything the request does not need; else it
// prepares the prefix and starts the launcher there with the same arguments. With --set-key
// the launcher it starts there writes the key and ends.
#include "launcher/command_line/early_answer.h"
#include "launcher/starter/distribution_folder.h"
#include "launcher/starter/install_folder.h"
#include "platform/desktop/activation_tokens.h"
#include "platform/desktop/startup/sequence_end.h"
#include "platform/instance/channel/channel_claim.h"
#include "platform/instance/channel/channel_name.h"
#include "platform/prefix/default_prefix.h"
#include "platform/prefix/documents_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using launcher::Program;
using platform::desktop::ActivationTokens;

int Fail(const std::string& what) {
    std::fprintf(stderr, "velmo-strell: %s\n", what.c_str());
    return 1;
}

// Starts the installed launcher in place of this process, with the arguments given and the
// desktop's tokens for this start.
int StartLauncher(const std::string& prefix, const std::string& installFolder, int argc, char** argv,
                  const ActivationTokens& tokens) {
    const std::string program = installFolder + "/velmos.exe";
    std::vector<char*> arguments{const_cast<char*>(program.c_str())};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    ::setenv("VELMO_PREFIX", prefix.c_str(), 1);
    tokens.handOnInEnvironment();
    ::execv(program.c_str(), arguments.data());
    return Fail("cannot start " + program + ": " + std::strerror(errno));
}

// How a start that did not become the launcher ends.
struct Ending {
    int status;
    bool tokensUsed;  // a running launcher took them for its bar (and ended the sequence)
};

// Shows the launcher running on the prefix; nothing when none listens.
std::optional<Ending> ShowRunning(const std::string& prefix, const ActivationTokens& tokens) {
    using platform::instance::ShowAnswer;
    switch (platform::instance::AskToShow(platform::instance::ChannelName(prefix), tokens)) {
    case ShowAnswer::Focused:
    case ShowAnswer::Shown:
        return Ending{0, true};
    case ShowAnswer::Refused:
        std::fputs(platform::instance::RefusedFocusLine("velmo-strell").c_str(), stderr);
        return Ending{1, false};
    case ShowAnswer::Unanswered:
        return Ending{Fail("the launcher running on this prefix does not answer."), false};
    case ShowAnswer::NobodyListens:
        break;
    }
    return std::nullopt;
}

// Shows the running launcher, or prepares the prefix and becomes the launcher; returns only
// where this start ends with no window of its own.
Ending ShowOrStart(int argc, char** argv, const ActivationTokens& tokens) {
    const launcher::LaunchOptions options = launcher::ParseLaunchOptions(Program::Starter, argc, argv);
    if (const std::optional<int> status = launcher::AnswerFromCommandLine(Program::Starter, options))
        return {*status, false};

    const std::string prefix = platform::prefix::DefaultPrefix();
    // A key is set by the launcher itself, which knows where its install folder is: the
    // prefix is prepared for it as for a start, unless there is nothing to take away.
    const bool settingKey = options.action == launcher::LaunchOptions::Action::SetKey;
    if (settingKey && launcher::RemovesKey(options.key) && !launcher::starter::PrefixExists(prefix))
        return {0, false};
    if (!settingKey)
        if (const std::optional<Ending> shown = ShowRunning(prefix, tokens))
            return *shown;

    const std::string dist = launcher::starter::DistributionFolder();
    if (dist.empty())
        return {Fail("the launcher's files are missing (no velmos.exe in dist/ or ../lib/velmo-strell/ beside this "
                     "program)"),
                false};
    const std::string documents =
        launcher::starter::PrefixExists(prefix) ? std::string() : platform::prefix::DocumentsFolderForNewPrefix(prefix);
    const launcher::starter::PreparedInstallFolder install = launcher::starter::PrepareInstallFolder(prefix, dist, documents);
    if (install.path.empty())
        return {Fail(install.problem), false};
    return {StartLauncher(prefix, install.path, argc, argv, tokens), false};
}

}  // namespace

int main(int argc, char** argv) {
    // Taken first, so that they reach the launcher this start shows or becomes, and only it.
    const ActivationTokens tokens = ActivationTokens::takeFromEnvironment();
    const Ending ending = ShowOrStart(argc, argv, tokens);
    // Else the desktop shows this start as busy until its own timeout. (A refusing launcher
    // may have ended it already; twice is harmless.)
    if (!ending.tokensUsed)
        platform::desktop::EndStartupSequence(tokens.startupId);
    return ending.status;
}
