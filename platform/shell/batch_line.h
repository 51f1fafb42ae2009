#pragma once
// One line of a batch file as the platform's own batch interpreter reads it. It knows "del",
// "rmdir" and "exit"; everything else is not run.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform::shell {

struct BatchCommand {
    enum class Kind {
        Nothing,       // a blank line, only spaces, or a "rem" remark
        Delete,        // del <file>...
        RemoveFolder,  // rmdir <folder>...: empty folders only
        Exit,          // exit: the end of the batch file
        NotRun,        // any other command, a switch ("/s"), a wildcard, a missing path, or
                       // "&", "|", "<", ">", "^" outside quotes
    };
    Kind kind = Kind::Nothing;
    QStringList paths;  // DOS paths of Delete and RemoveFolder, quotes taken off
    QString reason;     // why a NotRun line is not run

    bool operator==(const BatchCommand&) const = default;
};

// Reads one line (without its line end). Paths are separated by spaces or tabs; a quoted part
// ("c:\my programs\setup.exe") keeps its spaces, and a quote left open runs to the line end.
// Command words match without regard to case.
BatchCommand ParseBatchLine(const QString& line);

// The lines of a batch file's bytes (Windows-1252), split at LF with the CRs before it dropped
// (CR LF, or CR CR LF from a text stream); a last line without a line end counts, and a
// Ctrl-Z ends the text as it does for the desktop's interpreter.
QStringList BatchLines(const QByteArray& text);

}  // namespace platform::shell
