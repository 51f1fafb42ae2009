#pragma once
// Reading the targets handed to the shell: URLs and DOS command lines.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform::shell {

// "http://", "https://", "ftp://" or "mailto:" at the start, in any case.
bool IsUrl(const QString& target);

// A program and the arguments that follow it on a command line.
struct ProgramCommand {
    QString program;
    QStringList arguments;
};

// What follows a program on a command line: one argument, quotes around it taken off; none
// when only blanks follow.
QStringList CommandArguments(const QString& rest);

// The program is the quoted first word ("..."), or the whole line when it names an existing
// file (so paths with spaces need no quotes), or the text up to the first space. What follows
// is one argument; quotes around it are taken off.
ProgramCommand SplitCommandLine(const QString& commandLine,
                                const std::function<bool(const QString&)>& isExistingFile);

// When the command line starts the named system program ("c:\windows\explorer.exe"), the rest
// after the one separating space: "" for the bare program name; no value for other programs.
std::optional<QString> SystemProgramArgument(const QString& commandLine, const QString& program);

}  // namespace platform::shell
