// One batch line read as a command, and a batch file cut into lines.
#include "platform/shell/batch_line.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

namespace platform::shell {
namespace {

using Kind = BatchCommand::Kind;

// Quotes group blanks and are then dropped, even in the middle of a path: c:\"my
// programs"\setup.exe becomes one path with a blank. Inside them & and > are plain characters, and
// an unclosed quote runs to the end of the line, its last blank included.
TEST(BatchLine, ReadsTheCommandsItKnows) {
    struct Case {
        const char* line;
        Kind kind;
        QStringList paths;
    };
    const Case cases[] = {
        {"", Kind::Nothing, {}},
        {" ", Kind::Nothing, {}},
        {" \t ", Kind::Nothing, {}},
        {"rem del c:\\x", Kind::Nothing, {}},
        {"del c:\\velmos\\setup.exe", Kind::Delete, {"c:\\velmos\\setup.exe"}},
        {" del c:\\velmo.bat", Kind::Delete, {"c:\\velmo.bat"}},
        {"\tDEL\tsetup.exe  ", Kind::Delete, {"setup.exe"}},
        {"del \"c:\\my programs\\setup.exe\"", Kind::Delete, {"c:\\my programs\\setup.exe"}},
        {"del c:\\\"my programs\"\\setup.exe", Kind::Delete, {"c:\\my programs\\setup.exe"}},
        {"del \"c:\\open quote runs on ", Kind::Delete, {"c:\\open quote runs on "}},
        {"del a.txt  b.txt", Kind::Delete, {"a.txt", "b.txt"}},
        {"del \"c:\\R&D\\a>b.txt\"", Kind::Delete, {"c:\\R&D\\a>b.txt"}},
        {"rmdir c:\\velmos", Kind::RemoveFolder, {"c:\\velmos"}},
        {"RmDir \"c:\\my programs\"", Kind::RemoveFolder, {"c:\\my programs"}},
        {"exit", Kind::Exit, {}},
        {"  EXIT now", Kind::Exit, {}},
    };
    for (const Case& c : cases) {
        const BatchCommand command = ParseBatchLine(QString::fromUtf8(c.line));
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_EQ(command.paths, c.paths) << c.line;
    }
}

// Nothing that could reach more than the named file or empty folder runs, nor anything that
// would need a command interpreter.
TEST(BatchLine, DoesNotRunWhatItDoesNotKnow) {
    // The rows cover missing or blank names, switches before or after the path, wildcards, unknown
    // commands, a command without a blank after it, and &, > or | outside quotes.
    const char* lines[] = {
        "del",
        "del \"\"",
        "rmdir \"  \"",
        "del /q c:\\velmo.bat",
        "rmdir /s c:\\velmos",
        "rmdir c:\\velmos /s",
        "del c:\\velmos\\*.*",
        "del c:\\velmos\\setup.ex?",
        "deltree c:\\velmos",
        "rd c:\\velmos",
        "erase c:\\x",
        "echo off",
        "del\"c:\\x\"",
        "\"del\" c:\\x",
        "@del c:\\x",
        "c:\\velmos\\velmos.exe",
        "del c:\\x & rmdir c:\\",
        "del c:\\x>nul",
        "exit | del c:\\x",
    };
    for (const char* line : lines) {
        const BatchCommand command = ParseBatchLine(QString::fromUtf8(line));
        EXPECT_EQ(command.kind, Kind::NotRun) << line;
        // A refused line gives no paths, not even those read before the trouble: "del c:\x & rmdir
        // c:\" must not leave c:\x for a caller to delete.
        EXPECT_TRUE(command.paths.isEmpty()) << line;
        EXPECT_FALSE(command.reason.isEmpty()) << line;
    }
}

// Blank lines and leading blanks are kept, but the last line end opens no further line. All
// carriage returns before a line feed go, so "\r\r\n" ends a line just as "\r\n" does. Byte 0x1A
// ends the text, and what follows it is dropped.
TEST(BatchLine, CutsTheFileIntoLines) {
    struct Case {
        QByteArray text;
        QStringList lines;
    };
    const Case cases[] = {
        {"del c:\\velmos\\setup.exe\r\nrmdir c:\\velmos\r\n del c:\\velmo.bat\r\nexit\r\n",
         {"del c:\\velmos\\setup.exe", "rmdir c:\\velmos", " del c:\\velmo.bat", "exit"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\n \r\n", {"a", "", " "}},
        {"del c:\\x.txt\r\r\nexit\r\r\n", {"del c:\\x.txt", "exit"}},  // written through a text stream
        {"", {}},
        {"del caf\xe9.txt\r\n\x1a" "del gone\r\n", {"del caf\u00e9.txt"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BatchLines(c.text), c.lines) << c.text.toStdString();
}

}  // namespace
}  // namespace platform::shell
