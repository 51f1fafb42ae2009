// Batch files handed to the platform's own interpreter: splitting into lines and reading each
// line never crashes; only "del", "rmdir" and "exit" ever run, never with a wildcard, a switch,
// an empty path or a chain or redirection; and a command that runs reads the same again when
// it is written back with its paths quoted.

#include "platform/shell/batch_line.h"
#include "tests/fuzz/fuzz_input.h"

#include <algorithm>

using platform::shell::BatchCommand;

namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

bool OnlyBlanks(const QString& line) { return std::all_of(line.begin(), line.end(), IsBlank); }

// The line's first word as the interpreter takes it.
QString CommandWord(const QString& line) {
    const QString trimmed = line.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && !IsBlank(trimmed[end]))
        ++end;
    return trimmed.left(end);
}

// An operator outside quotes.
bool HasOperator(const QString& line) {
    bool quoted = false;
    for (QChar c : line) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && QStringLiteral("&|<>^").contains(c))
            return true;
    }
    return false;
}

void CheckLine(const QString& line) {
    const BatchCommand command = platform::shell::ParseBatchLine(line);
    const QString word = CommandWord(line);
    const auto is = [&](const char* name) { return word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    // Nothing is done exactly for a blank line and a remark.
    FUZZ_CHECK((command.kind == BatchCommand::Kind::Nothing) == (OnlyBlanks(line) || is("rem")));
    switch (command.kind) {
    case BatchCommand::Kind::Nothing:
        FUZZ_CHECK(command.paths.isEmpty());
        return;
    case BatchCommand::Kind::NotRun:
        FUZZ_CHECK(command.paths.isEmpty());
        FUZZ_CHECK(!command.reason.isEmpty());
        return;
    case BatchCommand::Kind::Exit:
        FUZZ_CHECK(is("exit") && !HasOperator(line) && command.paths.isEmpty());
        return;
    case BatchCommand::Kind::Delete:
    case BatchCommand::Kind::RemoveFolder:
        break;
    }
    FUZZ_CHECK(is(command.kind == BatchCommand::Kind::Delete ? "del" : "rmdir"));
    FUZZ_CHECK(!HasOperator(line));
    FUZZ_CHECK(!command.paths.isEmpty());
    QString written = word;
    for (const QString& path : command.paths) {
        FUZZ_CHECK(!path.trimmed().isEmpty());
        FUZZ_CHECK(!path.startsWith(QLatin1Char('/')));
        FUZZ_CHECK(!path.contains(QLatin1Char('*')) && !path.contains(QLatin1Char('?')));
        FUZZ_CHECK(!path.contains(QLatin1Char('"')));
        written += QStringLiteral(" \"") + path + QLatin1Char('"');
    }
    FUZZ_CHECK(platform::shell::ParseBatchLine(written) == command);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzing::Bytes(data, size);
    const QStringList lines = platform::shell::BatchLines(bytes);
    const qsizetype end = bytes.indexOf('\x1A');
    const QByteArray text = end >= 0 ? bytes.left(end) : bytes;
    FUZZ_CHECK(lines.size() == text.count('\n') + (text.isEmpty() || text.endsWith('\n') ? 0 : 1));
    for (const QString& line : lines) {
        FUZZ_CHECK(!line.contains(QLatin1Char('\n')) && !line.endsWith(QLatin1Char('\r')) &&
                   !line.contains(QChar(0x1A)));
        CheckLine(line);
    }
    CheckLine(fuzzing::Text(bytes));  // one line as the runner may be given it
    return 0;
}
