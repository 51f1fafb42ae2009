// The autostart entry's text: the Exec line must hand the session exactly these two paths.
#include "platform/shelllink/autostart_entry.h"
#include "tests/support/qstring_printer.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace platform::shelllink {
namespace {

TEST(AutostartEntry, TextForPlainPaths) {
    EXPECT_EQ(AutostartEntryText(QStringLiteral("/p/drive_c/windows/system/velmorun.exe"), QStringLiteral("/p")),
              QByteArray("[Desktop Entry]\n"
                         "Type=Application\n"
                         "Name=Velmo Strell\n"
                         "Comment=Starts the programs in the start-up folder of the prefix /p\n"
                         "Icon=velmo-strell\n"
                         "Exec=\"/p/drive_c/windows/system/velmorun.exe\" --startup --prefix \"/p\"\n"
                         "Terminal=false\n"));
}

// Quoting inside the argument ("\"", "`", "$", "\" take a backslash, "%" doubles), then the
// string escapes of the file (every backslash doubled, line breaks and tabs as \n, \t, \r).
TEST(AutostartEntry, QuotesAndEscapesThePrefix) {
    struct Case {
        const char* prefix;
        const char* execPrefix;  // as it stands in the Exec line
    };
    const Case cases[] = {
        {"/home/a b/velmo", "\"/home/a b/velmo\""},
        {"/x\"y", "\"/x\\\\\"y\""},
        {"/x$HOME`id`", "\"/x\\\\$HOME\\\\`id\\\\`\""},
        {"/x\\y", "\"/x\\\\\\\\y\""},
        {"/100%u", "\"/100%%u\""},
        {"/a;b&c|d<e>f~g*h?i#j(k)l'm", "\"/a;b&c|d<e>f~g*h?i#j(k)l'm\""},
        {"/line\nbreak\ttab\rcr", "\"/line\\nbreak\\ttab\\rcr\""},
        {"/caf\xc3\xa9", "\"/caf\xc3\xa9\""},
    };
    for (const Case& c : cases) {
        const QByteArray text = AutostartEntryText(QStringLiteral("/r"), QString::fromUtf8(c.prefix));
        const QByteArray exec = QByteArray("\nExec=\"/r\" --startup --prefix ") + c.execPrefix + "\n";
        EXPECT_TRUE(text.contains(exec)) << c.prefix << "\n" << text.toStdString();
        EXPECT_EQ(text.count('\n'), 7) << c.prefix;  // no line break of the path reaches the file
    }
}

TEST(AutostartEntry, FileNamePerPrefix) {
    const QString name = AutostartFileName(QStringLiteral("/home/a/.local/share/velmo-strell"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^velmo-strell-[0-9a-f]{16}\\.desktop$")).match(name).hasMatch())
        << name.toStdString();
    EXPECT_EQ(name, AutostartFileName(QStringLiteral("/home/a/.local/share/velmo-strell")));
    EXPECT_NE(name, AutostartFileName(QStringLiteral("/home/a/.local/share/velmo-strell2")));
}

TEST(AutostartEntry, FolderFromTheConfigurationHome) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/config");
    EXPECT_EQ(AutostartFolder(), QStringLiteral("/tmp/config/autostart"));
    qputenv("XDG_CONFIG_HOME", "relative/config");  // not absolute: ignored
    EXPECT_EQ(AutostartFolder(), QDir::homePath() + QStringLiteral("/.config/autostart"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(AutostartFolder(), QDir::homePath() + QStringLiteral("/.config/autostart"));
    qputenv("XDG_CONFIG_HOME", saved);
}

}  // namespace
}  // namespace platform::shelllink
