#include "platform/dosfs/dosfs.h"
#include "platform/shell/command_line.h"
#include "platform/shell/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform::shell {

namespace {

const QString ExplorerProgram = QStringLiteral("c:\\windows\\explorer.exe");
const QString NotepadProgram = QStringLiteral("c:\\windows\\notepad.exe");

bool IsBatchFile(const QFileInfo& info) {
    return info.suffix().compare(QLatin1String("bat"), Qt::CaseInsensitive) == 0;
}

bool IsHostExecutable(const QFileInfo& info) {
    return info.isFile() && info.isExecutable();
}

// A program named without a folder is looked up on PATH, so that a missing one is a plain
// failure rather than a process that never starts.
QString ResolveProgram(const QString& program) {
    if (program.contains(QLatin1Char('/')))
        return QFileInfo(program).isExecutable() ? program : QString();
    return QStandardPaths::findExecutable(program);
}

}  // namespace

HostShell::HostShell(dosfs::DosFs& fs) : fs_(fs) {}

bool HostShell::shellExecute(const QObject* /*owner*/, const QString& file,
                             const QString& workingFolder) {
    const QString hostWorking = HostFolderOf(workingFolder);
    if (IsUrl(file))
        return OpenOnHost(file, hostWorking);

    const QString host = ExistingHostPath(file);
    if (host.isEmpty())
        return false;
    const QFileInfo info(host);
    if (info.isDir())
        return OpenOnHost(host, hostWorking);
    const QString runIn = hostWorking.isEmpty() ? info.absolutePath() : hostWorking;
    if (IsBatchFile(info))
        return RunBatchFile(host, runIn);
    if (IsHostExecutable(info))
        return RunHostProgram(host, {}, runIn);
    return OpenOnHost(host, hostWorking);
}

bool HostShell::startProgram(const QString& commandLine) {
    if (const auto folder = SystemProgramArgument(commandLine, ExplorerProgram))
        return OpenFolder(*folder);
    if (const auto file = SystemProgramArgument(commandLine, NotepadProgram))
        return OpenFile(*file);

    const ProgramCommand command = SplitCommandLine(
        commandLine, [this](const QString& dosPath) { return fs_.isFile(dosPath); });
    const QString host = ExistingHostPath(command.program);
    if (host.isEmpty())
        return false;
    const QFileInfo info(host);
    // Like the desktop's own program start: the program inherits the current folder.
    QString runIn = HostFolderOf(fs_.currentFolder());
    if (runIn.isEmpty())
        runIn = info.absolutePath();
    if (IsBatchFile(info))
        return RunBatchFile(host, runIn);
    if (IsHostExecutable(info))
        return RunHostProgram(host, command.arguments, runIn);
    return false;
}

bool HostShell::OpenFolder(const QString& folderArgument) {
    const QString dosFolder = folderArgument.isEmpty() ? QStringLiteral("c:\\") : folderArgument;
    const QString host = ExistingHostPath(dosFolder);
    if (host.isEmpty() || !QFileInfo(host).isDir())
        return false;
    return OpenOnHost(host, QString());
}

bool HostShell::OpenFile(const QString& fileArgument) {
    const QString host = ExistingHostPath(fileArgument);
    if (host.isEmpty() || !QFileInfo(host).isFile())
        return false;
    return OpenOnHost(host, QString());
}

// Host paths handed on are absolute, so an argument never reads as an option ("-x").
QString HostShell::ExistingHostPath(const QString& dosPath) const {
    if (dosPath.trimmed().isEmpty())
        return QString();
    const QString host = fs_.toHost(fs_.absolute(dosPath));
    if (host.isEmpty())
        return QString();
    const QFileInfo info(host);
    return info.exists() ? info.absoluteFilePath() : QString();
}

QString HostShell::HostFolderOf(const QString& dosFolder) const {
    const QString host = ExistingHostPath(dosFolder);
    return (!host.isEmpty() && QFileInfo(host).isDir()) ? host : QString();
}

bool HostShell::OpenOnHost(const QString& target, const QString& hostWorkingFolder) {
    const QString opener = ResolveProgram(opener_);
    if (opener.isEmpty())
        return false;
    return QProcess::startDetached(opener, {target}, hostWorkingFolder);
}

bool HostShell::RunHostProgram(const QString& hostProgram, const QStringList& arguments,
                               const QString& hostWorkingFolder) {
    return QProcess::startDetached(hostProgram, arguments, hostWorkingFolder);
}

// The seam for the batch interpreter: it runs as its own process, started by the runner.
bool HostShell::RunBatchFile(const QString& hostBatchFile, const QString& hostWorkingFolder) {
    return batchRunner_ ? batchRunner_(hostBatchFile, hostWorkingFolder) : false;
}

}  // namespace platform::shell
