/*
 * Decides whether Wine can serve a prefix and describes the processes to start, without starting
 * them. FindWine yields either a program with its prefix or a reason; the two start functions take
 * the former and share StartInPrefix, so they differ only in the argument vector.
 */
#include "platform/shell/wine.h"

#include "platform/shell/program_lookup.h"

#include <QDir>
#include <QFileInfo>

namespace platform::shell {

namespace {

const char* const WineVariable = "VELMO_WINE";

ProcessStart StartInPrefix(const WineOnPrefix& wine, const QStringList& arguments,
                           const QString& hostWorkingFolder) {
    ProcessStart start{wine.program, arguments, hostWorkingFolder};
    // Overrides a WINEPREFIX inherited from this process's environment, which would otherwise send
    // the program to another prefix.
    start.environment.insert(QStringLiteral("WINEPREFIX"), wine.prefix);
    return start;
}

}  // namespace

bool IsWinePrefix(const QString& prefixFolder) {
    return QFileInfo(QDir(prefixFolder).filePath(QStringLiteral("system.reg"))).isFile();
}

WineLookup FindWine(const QString& prefixFolder) {
    if (!IsWinePrefix(prefixFolder))
        return {std::nullopt, QStringLiteral("this prefix is not Wine's (it has no system.reg)")};
    const QString named = qEnvironmentVariable(WineVariable);
    // An empty variable counts as unset. A named program that does not resolve is reported below,
    // with no fallback to "wine".
    const QString program = ResolveProgram(named.isEmpty() ? QStringLiteral("wine") : named);
    if (program.isEmpty()) {
        return {std::nullopt, named.isEmpty()
                                  ? QStringLiteral("Wine is not installed (no wine on PATH)")
                                  : QStringLiteral("%1 names no program: %2").arg(QLatin1String(WineVariable), named)};
    }
    // Symbolic links are resolved, so two spellings of one folder give the same WINEPREFIX.
    return {WineOnPrefix{program, QFileInfo(prefixFolder).canonicalFilePath()}, QString()};
}

ProcessStart WineProgramStart(const WineOnPrefix& wine, const QString& hostProgram,
                              const QStringList& arguments, const QString& hostWorkingFolder) {
    return StartInPrefix(wine, QStringList{QFileInfo(hostProgram).absoluteFilePath()} + arguments,
                         hostWorkingFolder);
}

ProcessStart WineInstallerStart(const WineOnPrefix& wine, const QString& hostPackage,
                                const QString& hostWorkingFolder) {
    // The package path is made absolute because the process runs in hostWorkingFolder.
    return StartInPrefix(wine,
                         {QStringLiteral("msiexec"), QStringLiteral("/i"), QFileInfo(hostPackage).absoluteFilePath()},
                         hostWorkingFolder);
}

}  // namespace platform::shell
