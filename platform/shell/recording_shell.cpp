/*
 * Stands in for a shell by listing each call with the DOS current folder of that moment and
 * answering with a preset result.
 */
#include "platform/dosfs/dosfs.h"
#include "platform/shell/shell.h"

namespace platform::shell {

bool RecordingShell::shellExecute(const QObject* owner, const QString& file,
                                  const QString& workingFolder) {
    // A null owner is recorded like one without an objectName: as an empty string.
    calls_.append(ShellCall{ShellCall::Kind::ShellExecute, owner ? owner->objectName() : QString(),
                            file, workingFolder, fs_.currentFolder(), ShowNormal});
    return result_;
}

bool RecordingShell::startProgram(const QString& commandLine) {
    calls_.append(ShellCall{ShellCall::Kind::StartProgram, QString(), commandLine, QString(),
                            fs_.currentFolder(), ShowNormal});
    return result_;
}

}  // namespace platform::shell
