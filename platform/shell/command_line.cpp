/*
 * Takes command lines apart by plain text rules, without touching the file system itself: whether
 * a path is a file is asked through the caller's function. SplitCommandLine finds the program and
 * leaves the rest to CommandArguments, which makes at most one argument of it.
 */
#include "platform/shell/command_line.h"

namespace platform::shell {

namespace {

// Only the outermost pair goes; quotes further in stay. A lone quote both starts and ends the
// text, so the size test leaves it alone.
QString WithoutEnclosingQuotes(const QString& text) {
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

ProgramCommand WithOptionalArgument(const QString& program, const QString& rest) {
    return {program, CommandArguments(rest)};
}

}  // namespace

QStringList CommandArguments(const QString& rest) {
    const QString argument = WithoutEnclosingQuotes(rest.trimmed());
    return argument.isEmpty() ? QStringList() : QStringList{argument};
}

bool IsUrl(const QString& target) {
    static const QStringList schemes = {QStringLiteral("http://"), QStringLiteral("https://"),
                                        QStringLiteral("ftp://"), QStringLiteral("mailto:")};
    for (const QString& scheme : schemes)
        if (target.startsWith(scheme, Qt::CaseInsensitive))
            return true;
    return false;
}

ProgramCommand SplitCommandLine(const QString& commandLine,
                                const std::function<bool(const QString&)>& isExistingFile) {
    const QString line = commandLine.trimmed();
    if (line.startsWith(QLatin1Char('"'))) {
        const qsizetype close = line.indexOf(QLatin1Char('"'), 1);
        // With no closing quote, everything after the opening one is the program.
        if (close < 0)
            return {line.mid(1), {}};
        return WithOptionalArgument(line.mid(1, close - 1), line.mid(close + 1));
    }
    // Asked before the split at a space, or "c:\my app\run.exe" would become the program "c:\my"
    // with the argument "app\run.exe".
    if (isExistingFile(line))
        return {line, {}};
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    if (space < 0)
        return {line, {}};
    return WithOptionalArgument(line.left(space), line.mid(space + 1));
}

std::optional<QString> SystemProgramArgument(const QString& commandLine, const QString& program) {
    if (commandLine.compare(program, Qt::CaseInsensitive) == 0)
        return QString();
    // The space must follow directly, so "c:\windows\explorer.exe2" is no match. The size test
    // comes first because at() must not read past the end.
    if (commandLine.size() > program.size() && commandLine.at(program.size()) == QLatin1Char(' ') &&
        commandLine.startsWith(program, Qt::CaseInsensitive))
        return commandLine.mid(program.size() + 1);
    return std::nullopt;
}

}  // namespace platform::shell
