#include "platform/shell/process_starter.h"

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

bool RecordingProcessStarter::start(const ProcessStart& process) {
    starts_.append(process);
    return true;
}

}  // namespace platform::shell
