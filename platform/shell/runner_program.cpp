/*
 * Locates the runner, first beside the running program and then in the prefix, and refreshes the
 * prefix's copy from the one beside. Both lookups give an empty string for a runner that is absent
 * or not executable, and the callers branch on that.
 */
#include "platform/shell/runner_program.h"

#include "platform/dosfs/dosfs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform::shell {

namespace {

QString RunnerBesideProgram() {
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(RunnerFileName());
    return QFileInfo(path).isExecutable() ? path : QString();
}

QString RunnerCopyInPrefix(const dosfs::DosFs& fs) {
    const QString path = fs.toHost(RunnerInSystemFolder());
    return !path.isEmpty() && QFileInfo(path).isExecutable() ? path : QString();
}

bool SameBytes(const QString& a, const QString& b) {
    QFile first(a);
    QFile second(b);
    // Differing sizes settle it before any content is read; a file that cannot be opened counts as
    // different.
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size())
        return false;
    return first.readAll() == second.readAll();
}

}  // namespace

QString RunnerFileName() { return QStringLiteral("velmorun.exe"); }
QString RunnerInSystemFolder() { return QStringLiteral("c:\\windows\\system\\") + RunnerFileName(); }
QString RunnerBatchOption() { return QStringLiteral("--batch"); }
QString RunnerStartUpOption() { return QStringLiteral("--startup"); }
QString RunnerPrefixOption() { return QStringLiteral("--prefix"); }

QString RunnerProgram(const dosfs::DosFs& fs) {
    const QString beside = RunnerBesideProgram();
    return beside.isEmpty() ? RunnerCopyInPrefix(fs) : beside;
}

bool PlaceRunnerInPrefix(dosfs::DosFs& fs) {
    const QString beside = RunnerBesideProgram();
    if (beside.isEmpty())
        return false;
    const QString copy = RunnerCopyInPrefix(fs);
    // A copy without execute permission comes back empty, so it is copied again even if its bytes
    // match.
    if (!copy.isEmpty() && SameBytes(beside, copy))
        return true;
    // copyFile works on DOS paths, so a runner without one cannot be copied.
    const auto source = fs.toDos(beside);
    return source && fs.copyFile(*source, RunnerInSystemFolder());
}

}  // namespace platform::shell
