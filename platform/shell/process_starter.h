#pragma once
// The one place the shell hands a process to the host: a program, its argument vector, its
// environment and its working folder. Nothing passes through a command interpreter.

#include "platform/desktop/activation_tokens.h"

#include <QList>
#include <QPair>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

namespace platform::shell {

// What a started program inherits: this process's environment without the activation tokens
// this process was started or summoned with, since a token serves one window only.
QProcessEnvironment InheritedEnvironment();

// Fresh activation tokens for one start, as environment variables (name, value) to add, handed
// to the callback once the desktop answers (maybe at once); none when no input of the user's
// is behind the start. The callback is always called once. The program with windows sets it.
using StartTokens = QList<QPair<QString, QString>>;
using StartTokenSource = std::function<void(std::function<void(const StartTokens&)> then)>;
// Told after each start that got tokens: the variables it got and whether it started; for a
// watched start, once more if it ends in failure.
using StartOutcome = desktop::StartOutcome;
using StartOutcomeSink = std::function<void(const QList<QPair<QString, QString>>& tokenVariables, StartOutcome outcome)>;

struct ProcessStart {
    QString program;  // host path of the program
    QStringList arguments;
    QString workingFolder;  // host folder; empty: the caller's own
    QProcessEnvironment environment = InheritedEnvironment();

    bool operator==(const ProcessStart&) const = default;
};

// How a watched process ended.
struct ProcessEnd {
    bool exited = true;  // false: ended by a signal
    int status = 0;      // the exit status, or the signal's number
    std::chrono::milliseconds ranFor{0};
};
using ProcessEndWatcher = std::function<void(const ProcessEnd&)>;

class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // Starts the process without waiting for it; gives whether it started.
    virtual bool start(const ProcessStart& process) = 0;
    // The same, and tells `onEnd` on the event loop how the process ended, if it ends while
    // this program runs. Where a starter cannot watch, it only starts.
    virtual bool startWatched(const ProcessStart& process, ProcessEndWatcher onEnd) {
        (void)onEnd;
        return start(process);
    }
};

// The real thing: a detached process, in a session of its own.
class DetachedProcessStarter : public ProcessStarter {
public:
    bool start(const ProcessStart& process) override;
    bool startWatched(const ProcessStart& process, ProcessEndWatcher onEnd) override;
};

// Records every start for tests; starts nothing.
class RecordingProcessStarter : public ProcessStarter {
public:
    bool start(const ProcessStart& process) override;
    bool startWatched(const ProcessStart& process, ProcessEndWatcher onEnd) override;

    const QList<ProcessStart>& starts() const { return starts_; }
    void clear() {
        starts_.clear();
        watchers_.clear();
    }
    // Ends the start of that index, as watched (a start not watched hears nothing).
    void end(qsizetype start, const ProcessEnd& end) const;

private:
    QList<ProcessStart> starts_;
    QList<ProcessEndWatcher> watchers_;  // one per start; empty where not watched
};

}  // namespace platform::shell
