#include "platform/shell/own_batch_runner.h"

#include "platform/dosfs/dosfs.h"
#include "platform/shell/process_starter.h"
#include "platform/shell/runner_program.h"
#include "platform/shell/shell.h"

#include <QFileInfo>
#include <QProcess>

namespace platform::shell {

void UseOwnBatchRunner(HostShell& shell) {
    const dosfs::DosFs& fs = shell.fileSystem();
    shell.setBatchRunner([&fs](const QString& hostBatchFile, const QString& hostWorkingFolder) {
        const QString runner = RunnerProgram(fs);
        if (runner.isEmpty())
            return false;
        const QStringList arguments{RunnerBatchOption(), QFileInfo(hostBatchFile).absoluteFilePath(),
                                    RunnerPrefixOption(), QFileInfo(fs.prefix()).absoluteFilePath()};
        // Detached: the runner gets a session of its own and is not waited for. It opens no
        // window, so it gets no activation token.
        QProcess starter;
        starter.setProgram(runner);
        starter.setArguments(arguments);
        starter.setWorkingDirectory(hostWorkingFolder);
        starter.setProcessEnvironment(InheritedEnvironment());
        return starter.startDetached();
    });
}

}  // namespace platform::shell
