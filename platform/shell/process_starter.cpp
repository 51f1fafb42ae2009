/*
 * Passes a start description to the host through QProcess, or merely stores it in a list.
 */
#include "platform/shell/process_starter.h"

#include <QProcess>

namespace platform::shell {

bool DetachedProcessStarter::start(const ProcessStart& process) {
    QProcess starter;
    starter.setProgram(process.program);
    starter.setArguments(process.arguments);
    starter.setProcessEnvironment(process.environment);
    starter.setWorkingDirectory(process.workingFolder);
    // The child does not depend on this local QProcess, which ends here.
    return starter.startDetached();
}

bool RecordingProcessStarter::start(const ProcessStart& process) {
    starts_.append(process);
    return true;
}

}  // namespace platform::shell
