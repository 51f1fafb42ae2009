#pragma once
// A process started in a session of its own whose end is heard as an event, so that the
// windows' thread never waits for it.

#include "platform/shell/process_starter.h"

#include <optional>

#include <sys/types.h>

class QObject;

namespace platform::shell {

// Starts the process, detached from this program's session; while `owner` lives, `onEnd` is
// told on owner's event loop how it ended. Destroying the owner neither waits for nor ends
// the process: it runs on, unwatched. Gives the process id, or nothing when it did not start.
std::optional<pid_t> StartWatchedChild(const ProcessStart& process, ProcessEndWatcher onEnd, QObject* owner);

}  // namespace platform::shell
