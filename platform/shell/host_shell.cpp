#include "platform/dosfs/dosfs.h"
#include "platform/shell/command_line.h"
#include "platform/shell/program_lookup.h"
#include "platform/shell/shell.h"
#include "platform/shell/target_kind.h"
#include "platform/shell/wine.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace platform::shell {

namespace {

// startProgram does not run these two: it recognises the full paths, in any case, and gives their
// folder or file to the host's opener. A bare "explorer.exe" does not match.
const QString ExplorerProgram = QStringLiteral("c:\\windows\\explorer.exe");
const QString NotepadProgram = QStringLiteral("c:\\windows\\notepad.exe");

// Qt knows the application's path only while an application object exists, so a fixed name serves
// without one.
QString ProgramName() {
    return QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                        : QStringLiteral("velmo");
}

}  // namespace

HostShell::HostShell(dosfs::DosFs& fs) : fs_(fs), starter_(detachedStarter_) {}

HostShell::HostShell(dosfs::DosFs& fs, ProcessStarter& starter) : fs_(fs), starter_(starter) {}

bool HostShell::shellExecute(const QObject* /*owner*/, const QString& file,
                             const QString& workingFolder) {
    // Empty when the folder is blank, missing or not a folder; the call still goes on.
    const QString hostWorking = HostFolderOf(workingFolder);
    if (IsUrl(file))
        return OpenOnHost(file, hostWorking);

    const QString host = ExistingHostPath(file);
    if (host.isEmpty())
        return false;
    // A program without a usable working folder runs in its own folder, while the opener gets
    // hostWorking as it is, even empty. That is why StartTarget takes two folders.
    const QString runIn = hostWorking.isEmpty() ? QFileInfo(host).absolutePath() : hostWorking;
    return StartTarget(host, {}, runIn, hostWorking, Call::ShellOpen);
}

bool HostShell::startProgram(const QString& commandLine) {
    // The optional tells a match from no match, so the bare program name, which gives an empty
    // string, still enters the branch and opens c:\. For Notepad the same empty string makes
    // OpenFile return false.
    if (const auto folder = SystemProgramArgument(commandLine, ExplorerProgram))
        return OpenFolder(*folder);
    if (const auto file = SystemProgramArgument(commandLine, NotepadProgram))
        return OpenFile(*file);

    // The test uses the DOS file system, so an unquoted path with spaces is found as a whole when
    // it names a file.
    const ProgramCommand command = SplitCommandLine(
        commandLine, [this](const QString& dosPath) { return fs_.isFile(dosPath); });
    const QString host = ExistingHostPath(command.program);
    if (host.isEmpty())
        return false;
    // Like the desktop's own program start: the program inherits the current folder.
    QString runIn = HostFolderOf(fs_.currentFolder());
    if (runIn.isEmpty())
        runIn = QFileInfo(host).absolutePath();
    return StartTarget(host, command.arguments, runIn, QString(), Call::ProgramStart);
}

// A program start runs programs only; a shell open also opens folders and documents.
bool HostShell::StartTarget(const QString& host, const QStringList& arguments, const QString& runIn,
                            const QString& openerFolder, Call call) {
    // Arguments go on only to links and programs; batch files, installer packages, folders and
    // documents start without them.
    switch (KindOfTarget(host)) {
    case TargetKind::ShellLink:
        return StartLink(host, arguments);
    case TargetKind::BatchFile:
        return RunBatchFile(host, runIn);
    case TargetKind::WindowsProgram:
        return RunWindowsProgram(host, arguments, runIn);
    case TargetKind::WindowsInstaller:
        return RunWindowsInstaller(host, runIn);
    case TargetKind::HostProgram:
        return RunHostProgram(host, arguments, runIn);
    case TargetKind::Folder:
    case TargetKind::Document:
        return call == Call::ShellOpen && OpenOnHost(host, openerFolder);
    }
    return false;
}

// The link's target starts as if named directly, in the link's working folder (else its own),
// with the link's arguments before any the call brings. A link to a link starts nothing, so
// links that name each other cannot go round.
bool HostShell::StartLink(const QString& hostLink, const QStringList& arguments) {
    // The reader takes a DOS path, so a link without one, or a shell with no reader set, starts
    // nothing.
    const auto dosLink = fs_.toDos(hostLink);
    const auto link = (linkReader_ && dosLink) ? linkReader_(*dosLink) : std::nullopt;
    if (!link)
        return false;
    const QString target = ExistingHostPath(link->target);
    // This test keeps the recursion through StartTarget to one level.
    if (target.isEmpty() || KindOfTarget(target) == TargetKind::ShellLink)
        return false;
    QString runIn = link->workingFolder.trimmed().isEmpty() ? QString() : HostFolderOf(link->workingFolder);
    if (runIn.isEmpty())
        runIn = QFileInfo(target).absolutePath();
    // Link arguments "/w" and a call's "a.txt" become "/w", "a.txt". The call counts as a shell
    // open even when it began in startProgram, so a link to a folder or document opens there too.
    return StartTarget(target, CommandArguments(link->arguments) + arguments, runIn, runIn, Call::ShellOpen);
}

bool HostShell::OpenFolder(const QString& folderArgument) {
    const QString dosFolder = folderArgument.isEmpty() ? QStringLiteral("c:\\") : folderArgument;
    const QString host = ExistingHostPath(dosFolder);
    if (host.isEmpty() || !QFileInfo(host).isDir())
        return false;
    return OpenOnHost(host, QString());
}

// The file must exist and be a regular file or a link to one; a folder is refused here, unlike in
// OpenFolder.
bool HostShell::OpenFile(const QString& fileArgument) {
    const QString host = ExistingHostPath(fileArgument);
    if (host.isEmpty() || !QFileInfo(host).isFile())
        return false;
    return OpenOnHost(host, QString());
}

// Host paths handed on are absolute, so an argument never reads as an option ("-x").
QString HostShell::ExistingHostPath(const QString& dosPath) const {
    // The one gate from DOS to host paths: an empty result covers a blank path, one without a host
    // path and one where nothing exists, so callers test only for empty.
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
    if (opener.isEmpty()) {
        TellOpenFailed(target, OpenFailure::Why::OpenerMissing);
        return false;
    }
    if (Start({opener, {target}, hostWorkingFolder}, WatchOpener(target),
              [this, target] { TellOpenFailed(target, OpenFailure::Why::OpenerDoesNotStart); }))
        return true;
    TellOpenFailed(target, OpenFailure::Why::OpenerDoesNotStart);
    return false;
}

namespace {

void Tell(const OpenFailureReport& report, const OpenFailure& failure) {
    // After the call that asked: its caller's own steps come first.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [report, failure] { report(failure); }, Qt::QueuedConnection);
}

}  // namespace

// What the opener's end says of the target, told when it is a failure. The watch may outlive
// this shell: it keeps what it needs.
ProcessEndWatcher HostShell::WatchOpener(const QString& target) {
    if (!openFailureReport_)
        return {};
    return [report = openFailureReport_, failure = FailureAbout(target)](const ProcessEnd& end) mutable {
        if (const auto why = FailureOfOpenerEnd(end)) {
            failure.why = *why;
            failure.status = end.exited ? end.status : 128 + end.status;
            Tell(report, failure);
        }
    };
}

OpenFailure HostShell::FailureAbout(const QString& target) const {
    return {IsUrl(target) ? target : fs_.toDos(target).value_or(target), QFileInfo(opener_).fileName()};
}

void HostShell::TellOpenFailed(const QString& target, OpenFailure::Why why) const {
    if (!openFailureReport_)
        return;
    OpenFailure failure = FailureAbout(target);
    failure.why = why;
    Tell(openFailureReport_, failure);
}

bool HostShell::RunHostProgram(const QString& hostProgram, const QStringList& arguments,
                               const QString& hostWorkingFolder) {
    return Start({hostProgram, arguments, hostWorkingFolder});
}

bool HostShell::RunWindowsProgram(const QString& hostProgram, const QStringList& arguments,
                                  const QString& hostWorkingFolder) {
    const WineLookup lookup = FindWine(fs_.prefix());
    if (!lookup.wine) {
        TellWhyNotStarted(hostProgram, "a Windows program", lookup.whyNot);
        return false;
    }
    return Start(WineProgramStart(*lookup.wine, hostProgram, arguments, hostWorkingFolder));
}

bool HostShell::RunWindowsInstaller(const QString& hostPackage, const QString& hostWorkingFolder) {
    const WineLookup lookup = FindWine(fs_.prefix());
    if (!lookup.wine) {
        TellWhyNotStarted(hostPackage, "a Windows installer package", lookup.whyNot);
        return false;
    }
    return Start(WineInstallerStart(*lookup.wine, hostPackage, hostWorkingFolder));
}

// The start waits for its tokens (the desktop answers within its fallback at most): it is
// made from the answer. One answered at once gives whether the process started; a later one
// counts as started.
bool HostShell::Start(ProcessStart process, ProcessEndWatcher onEnd, std::function<void()> notStarted) {
    if (!startTokens_)
        return StartWithTokens(std::move(process), std::move(onEnd), {});
    struct Outcome {
        bool answered = false;
        bool started = false;
        bool returned = false;  // Start has given its answer: a failure is told otherwise
    };
    auto outcome = std::make_shared<Outcome>();
    startTokens_([this, process, onEnd = std::move(onEnd), notStarted = std::move(notStarted), outcome,
                  alive = std::weak_ptr<int>(alive_)](const StartTokens& tokens) mutable {
        if (alive.expired())
            return;
        outcome->started = StartWithTokens(std::move(process), std::move(onEnd), tokens);
        outcome->answered = true;
        if (outcome->returned && !outcome->started && notStarted)
            notStarted();
    });
    outcome->returned = true;
    return !outcome->answered || outcome->started;
}

bool HostShell::StartWithTokens(ProcessStart process, ProcessEndWatcher onEnd, const StartTokens& tokens) {
    for (const auto& [name, value] : tokens)
        process.environment.insert(name, value);
    const bool told = startOutcome_ && !tokens.isEmpty();
    if (onEnd && told)
        onEnd = [onEnd = std::move(onEnd), sink = startOutcome_, tokens](const ProcessEnd& end) {
            if (!end.exited || end.status != 0)
                sink(tokens, StartOutcome::Failed);
            onEnd(end);
        };
    const bool started = onEnd ? starter_.startWatched(process, std::move(onEnd)) : starter_.start(process);
    if (told)
        startOutcome_(tokens, started ? StartOutcome::Started : StartOutcome::NotStarted);
    return started;
}

// The user sees no message for a target that does not start; this line is for one who wonders.
void HostShell::TellWhyNotStarted(const QString& host, const char* what, const QString& why) const {
    // The DOS name is shown when the path has one, else the host path. One arg call fills in all
    // the places at once, so a "%2" inside a file name is not taken for a place to fill.
    const QString line = QStringLiteral("%1: %2 is %3 and %4; it is not started.\n")
                             .arg(ProgramName(), fs_.toDos(host).value_or(host), QLatin1String(what), why);
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

// The seam for the batch interpreter: it runs as its own process, started by the runner.
bool HostShell::RunBatchFile(const QString& hostBatchFile, const QString& hostWorkingFolder) {
    // With no runner set, a batch file counts as not started.
    return batchRunner_ ? batchRunner_(hostBatchFile, hostWorkingFolder) : false;
}

}  // namespace platform::shell
