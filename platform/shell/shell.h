#pragma once
// Opening documents, folders and URLs, and starting programs, the way the desktop the launcher
// was written for does it. Nothing is ever handed to a command interpreter: every start is an
// argument vector, detached, and the caller never waits.

#include "platform/shell/open_failure.h"
#include "platform/shell/process_starter.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace platform::dosfs { class DosFs; }

namespace platform::shell {

// The show command of a shell open; the launcher only ever uses the normal one.
constexpr int ShowNormal = 1;

class Shell {
public:
    virtual ~Shell() = default;

    // ShellExecute(owner, default action, file, no parameters, workingFolder, ShowNormal).
    // file is a URL ("http://", "https://", "ftp://", "mailto:") or a DOS path, relative paths
    // taken from the current folder. Gives whether something was started.
    virtual bool shellExecute(const QObject* owner, const QString& file,
                              const QString& workingFolder = QStringLiteral("c:\\")) = 0;

    // Starts a program from a DOS command line as a normal window with the focus, not waited
    // for. "c:\windows\explorer.exe <folder>" opens the folder (taken from the current folder
    // when relative) in the host file manager; "c:\windows\notepad.exe <file>" opens the file
    // in the host's text viewer; any other command line names an executable, optionally
    // followed by one argument. Gives whether something was started.
    virtual bool startProgram(const QString& commandLine) = 0;
};

// A shell link as the shell starts it: DOS paths, the target as the link names it.
struct LinkStart {
    QString target;
    QString arguments;      // as in the link: one command-line rest
    QString workingFolder;  // empty: the target's own folder
};

// The real thing: maps DOS paths to host paths through the file system and hands them on by
// their kind (target_kind.h): folders and documents to xdg-open, host executables run,
// ".bat" files to the batch runner, shell links followed; Windows programs run through Wine
// on a Wine prefix and never elsewhere (wine.h).
class HostShell : public Shell {
public:
    explicit HostShell(dosfs::DosFs& fs);
    // Every process goes to the starter (a recording one in tests).
    HostShell(dosfs::DosFs& fs, ProcessStarter& starter);
    HostShell(const HostShell&) = delete;  // it may point at its own starter
    HostShell& operator=(const HostShell&) = delete;

    bool shellExecute(const QObject* owner, const QString& file,
                      const QString& workingFolder = QStringLiteral("c:\\")) override;
    bool startProgram(const QString& commandLine) override;

    dosfs::DosFs& fileSystem() const { return fs_; }

    // The program that opens URLs, folders and documents; "xdg-open" found on PATH.
    void setOpener(const QString& program) { opener_ = program; }

    // Runs a ".bat" file (host path, host working folder) as a separate process and gives
    // whether it started. Until one is set, batch files are not started.
    using BatchRunner = std::function<bool(const QString& hostBatchFile,
                                           const QString& hostWorkingFolder)>;
    void setBatchRunner(BatchRunner runner) { batchRunner_ = std::move(runner); }

    // Reads the shell link at a DOS path; nothing when it cannot be read. Until one is set,
    // links are not started.
    using LinkReader = std::function<std::optional<LinkStart>(const QString& dosLinkPath)>;
    void setLinkReader(LinkReader reader) { linkReader_ = std::move(reader); }

    // Where each start gets its fresh activation tokens from. Until one is set, starts get none.
    void setStartTokenSource(StartTokenSource source) { startTokens_ = std::move(source); }
    // Who hears how each start with tokens went (the desktop tells a start as busy until it ends).
    void setStartOutcomeSink(StartOutcomeSink sink) { startOutcome_ = std::move(sink); }

    // Where an open that did not happen is told, on the event loop, after the call that asked
    // for it; until one is set, nowhere.
    void setOpenFailureReport(OpenFailureReport report) { openFailureReport_ = std::move(report); }

private:
    enum class Call { ShellOpen, ProgramStart };

    bool StartTarget(const QString& host, const QStringList& arguments, const QString& runIn,
                     const QString& openerFolder, Call call);
    bool StartLink(const QString& hostLink, const QStringList& arguments);
    bool OpenOnHost(const QString& target, const QString& hostWorkingFolder);
    bool RunHostProgram(const QString& hostProgram, const QStringList& arguments,
                        const QString& hostWorkingFolder);
    bool RunWindowsProgram(const QString& hostProgram, const QStringList& arguments,
                           const QString& hostWorkingFolder);
    bool RunWindowsInstaller(const QString& hostPackage, const QString& hostWorkingFolder);
    bool RunBatchFile(const QString& hostBatchFile, const QString& hostWorkingFolder);
    bool OpenFolder(const QString& folderArgument);
    bool OpenFile(const QString& fileArgument);
    // `notStarted` is for a start made later, from its tokens, that fails.
    bool Start(ProcessStart process, ProcessEndWatcher onEnd = {}, std::function<void()> notStarted = {});
    bool StartWithTokens(ProcessStart process, ProcessEndWatcher onEnd, const StartTokens& tokens);
    ProcessEndWatcher WatchOpener(const QString& target);
    OpenFailure FailureAbout(const QString& target) const;
    void TellOpenFailed(const QString& target, OpenFailure::Why why) const;
    void TellWhyNotStarted(const QString& host, const char* what, const QString& why) const;
    QString ExistingHostPath(const QString& dosPath) const;
    QString HostFolderOf(const QString& dosFolder) const;

    dosfs::DosFs& fs_;
    DetachedProcessStarter detachedStarter_;
    ProcessStarter& starter_;
    QString opener_ = QStringLiteral("xdg-open");
    BatchRunner batchRunner_;
    LinkReader linkReader_;
    StartTokenSource startTokens_;
    StartOutcomeSink startOutcome_;
    OpenFailureReport openFailureReport_;
    // Ends with the shell: a start whose tokens come after that is not made.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// One call as the recording double saw it.
struct ShellCall {
    enum class Kind { ShellExecute, StartProgram };
    Kind kind;
    QString owner;          // objectName of the owner (ShellExecute)
    QString file;           // ShellExecute: the file; StartProgram: the command line
    QString workingFolder;  // ShellExecute: its working folder
    QString currentFolder;  // the DOS current folder when the call was made
    int showCommand = ShowNormal;

    bool operator==(const ShellCall&) const = default;
};

// Records every call for tests; starts nothing.
class RecordingShell : public Shell {
public:
    explicit RecordingShell(const dosfs::DosFs& fs) : fs_(fs) {}

    bool shellExecute(const QObject* owner, const QString& file,
                      const QString& workingFolder = QStringLiteral("c:\\")) override;
    bool startProgram(const QString& commandLine) override;

    const QList<ShellCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    // What the next calls answer; true unless set.
    void setResult(bool started) { result_ = started; }

private:
    const dosfs::DosFs& fs_;
    QList<ShellCall> calls_;
    bool result_ = true;
};

}  // namespace platform::shell
