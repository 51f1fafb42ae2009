#pragma once
// The one place the shell hands a process to the host: a program, its argument vector, its
// environment and its working folder. Nothing passes through a command interpreter.

#include <QList>
#include <QPair>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::shell {

// What a started program inherits: this process's environment without the activation tokens
// this process was started or summoned with, since a token serves one window only.
QProcessEnvironment InheritedEnvironment();

// Fresh activation tokens for one start, as environment variables (name, value) to add; none
// when no input of the user's is behind the start. The program with windows sets the source.
using StartTokenSource = std::function<QList<QPair<QString, QString>>()>;
// Told after each start that got tokens: the variables it got, and whether it started.
using StartOutcomeSink = std::function<void(const QList<QPair<QString, QString>>& tokenVariables, bool started)>;

struct ProcessStart {
    QString program;  // host path of the program
    QStringList arguments;
    QString workingFolder;  // host folder; empty: the caller's own
    QProcessEnvironment environment = InheritedEnvironment();

    bool operator==(const ProcessStart&) const = default;
};

class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // Starts the process without waiting for it; gives whether it started.
    virtual bool start(const ProcessStart& process) = 0;
};

// The real thing: a detached process, in a session of its own.
class DetachedProcessStarter : public ProcessStarter {
public:
    bool start(const ProcessStart& process) override;
};

// Records every start for tests; starts nothing.
class RecordingProcessStarter : public ProcessStarter {
public:
    bool start(const ProcessStart& process) override;

    const QList<ProcessStart>& starts() const { return starts_; }
    void clear() { starts_.clear(); }

private:
    QList<ProcessStart> starts_;
};

}  // namespace platform::shell
