// Test helper: reads what the setup program left in the prefix of $VELMO_PREFIX.
//   inspect_prefix attributes <dos path>   the attribute bits, as "0x2"
//   inspect_prefix link <dos path>         the link's target, arguments, working folder and
//                                          relative path, one to a line
#include "platform/dosfs/dosfs.h"
#include "platform/shelllink/shell_link.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: inspect_prefix attributes|link <dos path>\n");
        return 2;
    }
    platform::dosfs::DosFs fs(platform::dosfs::DosFs::defaultPrefix());
    const QString& path = arguments[2];
    if (arguments[1] == QLatin1String("attributes")) {
        const auto bits = fs.attributes(path);
        if (!bits)
            return 1;
        std::printf("0x%x\n", *bits & ~platform::dosfs::Directory);
        return 0;
    }
    const auto bytes = fs.readFile(path);
    const auto link = bytes ? platform::shelllink::ReadShellLink(*bytes) : std::nullopt;
    if (!link)
        return 1;
    for (const QString& field : {link->target, link->arguments, link->workingFolder, link->relativePath})
        std::printf("%s\n", field.toLocal8Bit().constData());
    return 0;
}
