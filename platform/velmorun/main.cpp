// velmorun.exe: the platform's own host program.
//   velmorun.exe --startup [--prefix <folder>]           starts every link in the start-up folder
//   velmorun.exe --batch <file> [--prefix <folder>]      runs a batch file (del, rmdir, exit)
// The prefix is the option's folder, else the platform's default ($VELMO_PREFIX, ...). A
// prefix that does not exist is never created here: there is nothing of it to start.
#include "platform/dosfs/dosfs.h"
#include "platform/shell/batch_line.h"
#include "platform/shell/batch_run.h"
#include "platform/shell/own_batch_runner.h"
#include "platform/shell/runner_program.h"
#include "platform/shell/shell.h"
#include "platform/shelllink/link_start.h"
#include "platform/shelllink/start_up_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace {

using namespace platform;

struct Request {
    enum class Mode { StartUp, Batch } mode;
    QString batchFile;
    QString prefix;
};

std::optional<Request> ReadArguments(const QStringList& arguments) {
    Request request{Request::Mode::StartUp, {}, dosfs::DosFs::defaultPrefix()};
    bool modeGiven = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (option == shell::RunnerStartUpOption() && !modeGiven) {
            request.mode = Request::Mode::StartUp;
            modeGiven = true;
        } else if (option == shell::RunnerBatchOption() && hasValue && !modeGiven) {
            request.mode = Request::Mode::Batch;
            request.batchFile = arguments[++i];
            modeGiven = true;
        } else if (option == shell::RunnerPrefixOption() && hasValue) {
            request.prefix = arguments[++i];
        } else {
            return std::nullopt;
        }
    }
    if (!modeGiven)
        return std::nullopt;
    return request;
}

bool PrefixExists(const QString& prefix) {
    return QFileInfo(QDir(prefix).filePath(QStringLiteral("dosdevices"))).isDir();
}

// The batch file's relative paths start where it was started: the process's working folder.
void StartInWorkingFolder(dosfs::DosFs& fs) {
    const auto folder = fs.toDos(QDir::currentPath());
    if (folder && fs.setCurrentDrive((*folder)[0]))
        fs.changeFolder(*folder);
}

int RunBatchFile(dosfs::DosFs& fs, const QString& batchFile) {
    QFile file(batchFile);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "velmorun: cannot read %s\n", qPrintable(batchFile));
        return 1;
    }
    // Whole file first: its own lines may delete it.
    const QStringList lines = shell::BatchLines(file.readAll());
    file.close();
    StartInWorkingFolder(fs);
    const QStringList failures = shell::RunBatch(fs, lines);
    for (const QString& failure : failures)
        std::fprintf(stderr, "velmorun: %s: %s\n", qPrintable(QFileInfo(batchFile).fileName()), qPrintable(failure));
    return failures.isEmpty() ? 0 : 1;
}

int RunStartUp(dosfs::DosFs& fs) {
    shell::HostShell hostShell(fs);
    shell::UseOwnBatchRunner(hostShell);
    shelllink::FollowShellLinks(hostShell);
    shelllink::RunStartUpFolder(fs, hostShell);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto request = ReadArguments(QCoreApplication::arguments());
    if (!request) {
        std::fprintf(stderr, "usage: velmorun.exe --startup [--prefix <folder>]\n"
                             "       velmorun.exe --batch <file> [--prefix <folder>]\n");
        return 2;
    }
    if (!PrefixExists(request->prefix)) {
        std::fprintf(stderr, "velmorun: no prefix at %s\n", qPrintable(request->prefix));
        return request->mode == Request::Mode::StartUp ? 0 : 1;
    }
    dosfs::DosFs fs(request->prefix);
    return request->mode == Request::Mode::Batch ? RunBatchFile(fs, request->batchFile) : RunStartUp(fs);
}
