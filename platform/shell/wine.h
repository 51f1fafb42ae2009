#pragma once
// Windows programs on a Wine prefix run through Wine, in that very prefix. On any other prefix
// Wine is never started: it would turn the user's folder into a Wine prefix.

#include "platform/shell/process_starter.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform::shell {

struct WineOnPrefix {
    QString program;  // host path of the Wine program
    QString prefix;   // canonical host path of the prefix, for WINEPREFIX
};

// Wine for the prefix, or why there is none.
struct WineLookup {
    std::optional<WineOnPrefix> wine;
    QString whyNot;  // "this prefix is not Wine's (...)", "Wine is not installed (...)"
};

// A prefix is Wine's when Wine's registry file system.reg lies at its root.
bool IsWinePrefix(const QString& prefixFolder);

// The Wine program is $VELMO_WINE when set, else "wine" on PATH.
WineLookup FindWine(const QString& prefixFolder);

// wine <program> <arguments>. The program's absolute host path comes first, so no argument
// can become an option of Wine itself.
ProcessStart WineProgramStart(const WineOnPrefix& wine, const QString& hostProgram,
                              const QStringList& arguments, const QString& hostWorkingFolder);

// wine msiexec /i <package>.
ProcessStart WineInstallerStart(const WineOnPrefix& wine, const QString& hostPackage,
                                const QString& hostWorkingFolder);

}  // namespace platform::shell
