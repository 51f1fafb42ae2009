/*
 * Checks the text handling that comes before a start: whether a string is a URL, where a command
 * line divides into program and argument, and what follows the name of a known system program. The
 * functions work on strings alone; the one question about files, whether a path exists, goes to a
 * callback, so no prefix is needed here.
 */
#include "platform/shell/command_line.h"

#include <gtest/gtest.h>

namespace platform::shell {
namespace {

TEST(IsUrl, KnowsTheSchemesInAnyCase) {
    EXPECT_TRUE(IsUrl(QStringLiteral("http://example.com")));
    EXPECT_TRUE(IsUrl(QStringLiteral("HTTPS://example.com")));
    EXPECT_TRUE(IsUrl(QStringLiteral("Ftp://example.com")));
    EXPECT_TRUE(IsUrl(QStringLiteral("MailTo:someone@example.com")));
    EXPECT_FALSE(IsUrl(QStringLiteral("www.example.com")));
    // A scheme counts only at the very start of the text.
    EXPECT_FALSE(IsUrl(QStringLiteral("c:\\http:\\x")));
    // One slash after "http:" is not enough, whereas "mailto:" needs none.
    EXPECT_FALSE(IsUrl(QStringLiteral("http:/example.com")));
}

struct SplitCase {
    const char* line;
    const char* existingFile;  // the one name that exists
    const char* program;
    QStringList arguments;
};

TEST(SplitCommandLine, FindsProgramAndOneArgument) {
    // An unquoted line divides at its first space, unless the callback knows the longer name:
    // "c:\my apps\tool.exe" stays whole because it exists, while "c:\a\prog.exe some file.txt"
    // gives the program and one argument, inner space included. Quotes around either part are
    // dropped, and trailing blanks make no argument.
    const SplitCase cases[] = {
        {"c:\\velmos\\velmos.exe", "", "c:\\velmos\\velmos.exe", {}},
        {"c:\\a\\prog.exe some file.txt", "", "c:\\a\\prog.exe", {"some file.txt"}},
        {"\"c:\\program files\\x.exe\" -flag", "", "c:\\program files\\x.exe", {"-flag"}},
        {"\"c:\\program files\\x.exe\"", "", "c:\\program files\\x.exe", {}},
        {"c:\\my apps\\tool.exe", "c:\\my apps\\tool.exe", "c:\\my apps\\tool.exe", {}},
        {"c:\\a.exe \"quoted arg\"", "", "c:\\a.exe", {"quoted arg"}},
        {"c:\\a.exe   ", "", "c:\\a.exe", {}},
    };
    for (const SplitCase& c : cases) {
        const QString existing = QString::fromUtf8(c.existingFile);
        const ProgramCommand command = SplitCommandLine(
            QString::fromUtf8(c.line), [&](const QString& path) { return path == existing; });
        EXPECT_EQ(command.program, QString::fromUtf8(c.program)) << c.line;
        EXPECT_EQ(command.arguments, c.arguments) << c.line;
    }
}

TEST(SystemProgramArgument, TakesTheRestAfterOneSpace) {
    const QString explorer = QStringLiteral("c:\\windows\\explorer.exe");
    EXPECT_EQ(SystemProgramArgument(QStringLiteral("C:\\Windows\\Explorer.EXE d:\\my work"), explorer),
              QStringLiteral("d:\\my work"));
    // An empty string means that the program matched without an argument; the false results below
    // mean that another program was named.
    EXPECT_EQ(SystemProgramArgument(QStringLiteral("c:\\windows\\explorer.exe "), explorer), QString());
    EXPECT_EQ(SystemProgramArgument(QStringLiteral("c:\\windows\\explorer.exe"), explorer), QString());
    // One space separates, and a second belongs to the argument.
    EXPECT_EQ(SystemProgramArgument(QStringLiteral("c:\\windows\\explorer.exe  x"), explorer),
              QStringLiteral(" x"));
    // The name has to end where the program's path ends, so "explorer.exe2" is no match.
    EXPECT_FALSE(SystemProgramArgument(QStringLiteral("c:\\windows\\explorer.exe2 x"), explorer));
    EXPECT_FALSE(SystemProgramArgument(QStringLiteral("c:\\windows\\notepad.exe x"), explorer));
}

}  // namespace
}  // namespace platform::shell
