/*
 * Prepares the environment for started programs and carries out starts either as detached host
 * processes, watched or not, or as mere records whose ends are played back by index.
 */
#include "platform/shell/process_starter.h"

#include "platform/shell/child_end_watch.h"

#include <QCoreApplication>

#include <QProcess>

namespace platform::shell {

QProcessEnvironment InheritedEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    environment.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    return environment;
}

bool DetachedProcessStarter::start(const ProcessStart& process) {
    QProcess starter;
    starter.setProgram(process.program);
    starter.setArguments(process.arguments);
    starter.setProcessEnvironment(process.environment);
    starter.setWorkingDirectory(process.workingFolder);
    return starter.startDetached();
}

// The watch belongs to the application: at its end the process runs on, unwatched.
bool DetachedProcessStarter::startWatched(const ProcessStart& process, ProcessEndWatcher onEnd) {
    // The watch needs an owner with an event loop; without an application the process is only
    // started and onEnd is dropped.
    if (!QCoreApplication::instance())
        return start(process);
    return StartWatchedChild(process, std::move(onEnd), QCoreApplication::instance()).has_value();
}

bool RecordingProcessStarter::start(const ProcessStart& process) {
    starts_.append(process);
    // The empty watcher keeps both lists in step, so the start at index 2 has its watcher at index
    // 2.
    watchers_.append(ProcessEndWatcher());
    return true;
}

bool RecordingProcessStarter::startWatched(const ProcessStart& process, ProcessEndWatcher onEnd) {
    starts_.append(process);
    watchers_.append(std::move(onEnd));
    return true;
}

void RecordingProcessStarter::end(qsizetype start, const ProcessEnd& end) const {
    // An index out of range is ignored, and an empty watcher is skipped because calling an empty
    // std::function throws.
    if (start >= 0 && start < watchers_.size() && watchers_[start])
        watchers_[start](end);
}

}  // namespace platform::shell
