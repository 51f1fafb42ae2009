/*
 * Spawns a process in a session of its own and learns of its end through a process descriptor
 * instead of a blocking wait. StartWatchedChild prepares the byte strings and spawn attributes,
 * spawns, then hands the pid and the descriptor to an EndWatch owned by the caller's QObject. When
 * the descriptor turns readable, the watch reaps the child, passes a ProcessEnd to the callback
 * and deletes itself.
 */
#include "platform/shell/child_end_watch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::shell {

namespace {

// A descriptor that becomes readable when the process ends (Linux 5.3 and later).
int ProcessDescriptor(pid_t pid) {
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

// Reaps the process when its descriptor says it ended, and tells how.
class EndWatch : public QObject {
public:
    EndWatch(pid_t pid, int descriptor, ProcessEndWatcher onEnd, QObject* owner)
        : QObject(owner), pid_(pid), descriptor_(descriptor), onEnd_(std::move(onEnd)),
          notifier_(descriptor, QSocketNotifier::Read, this) {
        running_.start();
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { Reap(); });
    }
    ~EndWatch() override { ::close(descriptor_); }

private:
    void Reap() {
        int status = 0;
        pid_t got;
        // WNOHANG keeps the event loop from blocking here; a wait interrupted by a signal is tried
        // again.
        while ((got = ::waitpid(pid_, &status, WNOHANG)) < 0 && errno == EINTR) {
        }
        if (got == 0)
            return;  // not ended after all
        // The descriptor of an ended process stays readable, so the notifier would keep firing
        // until the deferred delete runs.
        notifier_.setEnabled(false);
        ProcessEnd end;
        end.exited = got == pid_ && WIFEXITED(status);
        // Exit status 3 gives exited and 3, a kill by signal 9 gives not exited and 9; a failed
        // wait gives not exited and 0.
        end.status = end.exited ? WEXITSTATUS(status) : (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        end.ranFor = std::chrono::milliseconds(running_.elapsed());
        // Moved to a local because the callback may destroy the owner, and this watch with it,
        // while it is still running.
        const ProcessEndWatcher onEnd = std::move(onEnd_);
        deleteLater();
        if (onEnd)
            onEnd(end);
    }

    pid_t pid_;
    int descriptor_;
    ProcessEndWatcher onEnd_;
    QSocketNotifier notifier_;
    QElapsedTimer running_;
};

// Pairs each init with its destroy, so the early return after a failed spawn releases both as
// well.
struct SpawnSetup {
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

}  // namespace

std::optional<pid_t> StartWatchedChild(const ProcessStart& process, ProcessEndWatcher onEnd, QObject* owner) {
    const QByteArray program = QFile::encodeName(process.program);
    QList<QByteArray> argumentBytes{program};
    for (const QString& argument : process.arguments)
        argumentBytes.append(QFile::encodeName(argument));
    // Holds bare pointers into argumentBytes: that list must be complete before the first is taken
    // and must outlive the spawn.
    std::vector<char*> argv;
    for (QByteArray& argument : argumentBytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    QList<QByteArray> environmentBytes;
    for (const QString& entry : process.environment.toStringList())
        environmentBytes.append(QFile::encodeName(entry));
    std::vector<char*> environment;
    for (QByteArray& entry : environmentBytes)
        environment.push_back(entry.data());
    environment.push_back(nullptr);

    SpawnSetup setup;
    // A session of its own, as a detached start has: the launcher's end does not reach it.
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    // Blocked and ignored signals would carry over into the new program, so it starts with none
    // blocked and default actions.
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    posix_spawnattr_setsigdefault(&setup.attributes, &all);
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const QByteArray folder = QFile::encodeName(process.workingFolder);
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&setup.actions, folder.constData());

    pid_t pid = 0;
    if (::posix_spawn(&pid, program.constData(), &setup.actions, &setup.attributes, argv.data(), environment.data()) != 0)
        return std::nullopt;
    const int descriptor = ProcessDescriptor(pid);
    if (descriptor >= 0 && owner)
        new EndWatch(pid, descriptor, std::move(onEnd), owner);
    else if (descriptor >= 0)
        ::close(descriptor);
    return pid;
}

}  // namespace platform::shell
