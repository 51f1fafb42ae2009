#include "platform/shell/batch_line.h"

#include "platform/dosfs/dosfs.h"

namespace platform::shell {

namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Characters by which the desktop's interpreter chains commands or redirects their output.
bool IsOperator(QChar c) {
    return c == QLatin1Char('&') || c == QLatin1Char('|') || c == QLatin1Char('<') || c == QLatin1Char('>') ||
           c == QLatin1Char('^');
}

struct Words {
    QStringList words;
    bool operators = false;  // an operator outside quotes
};

// Words of the line: runs of characters between blanks, quotes taken off.
Words SplitWords(const QString& line) {
    Words result;
    QStringList& words = result.words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (QChar c : line) {
        if (!quoted && IsOperator(c))
            result.operators = true;
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inWord = true;
        } else if (IsBlank(c) && !quoted) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return result;
}

BatchCommand NotRun(const QString& reason) {
    return {BatchCommand::Kind::NotRun, {}, reason};
}

BatchCommand PathCommand(BatchCommand::Kind kind, const QString& word, const QStringList& paths) {
    if (paths.isEmpty())
        return NotRun(word + QStringLiteral(": no path given"));
    for (const QString& path : paths) {
        if (path.startsWith(QLatin1Char('/')))
            return NotRun(word + QStringLiteral(": switches are not supported: ") + path);
        if (path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?')))
            return NotRun(word + QStringLiteral(": wildcards are not supported: ") + path);
        if (path.trimmed().isEmpty())
            return NotRun(word + QStringLiteral(": empty path"));
    }
    return {kind, paths, {}};
}

}  // namespace

BatchCommand ParseBatchLine(const QString& line) {
    const Words split = SplitWords(line);
    const QStringList& words = split.words;
    if (words.isEmpty())
        return {};
    // The command word is what the line starts with, quotes and all, as typed.
    const QString command = line.trimmed().section(QLatin1Char(' '), 0, 0).section(QLatin1Char('\t'), 0, 0);
    const QStringList arguments = words.mid(1);
    if (command.compare(QLatin1String("rem"), Qt::CaseInsensitive) == 0)
        return {};
    if (split.operators)
        return NotRun(QStringLiteral("command chains and redirections are not supported"));
    if (command.compare(QLatin1String("exit"), Qt::CaseInsensitive) == 0)
        return {BatchCommand::Kind::Exit, {}, {}};
    if (command.compare(QLatin1String("del"), Qt::CaseInsensitive) == 0)
        return PathCommand(BatchCommand::Kind::Delete, command, arguments);
    if (command.compare(QLatin1String("rmdir"), Qt::CaseInsensitive) == 0)
        return PathCommand(BatchCommand::Kind::RemoveFolder, command, arguments);
    return NotRun(QStringLiteral("unknown command: ") + command);
}

QStringList BatchLines(const QByteArray& text) {
    QByteArray bytes = text;
    const qsizetype end = bytes.indexOf('\x1A');
    if (end >= 0)
        bytes.truncate(end);
    QStringList lines = dosfs::FromAnsi(bytes).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // A file written through a text stream may end its lines in CR CR LF; no CR at the end of
    // a line is part of a path.
    for (QString& line : lines) {
        while (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

}  // namespace platform::shell
