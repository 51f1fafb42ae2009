// Test helper: makes a link with fCreateShellLink on the prefix of $VELMO_PREFIX, the call the
// setup program makes.  make_shell_link <folder> <name> <target> <arguments>
#include "platform/dosfs/dosfs.h"
#include "platform/shelllink/shell_link.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: make_shell_link <folder> <name> <target> <arguments>\n");
        return 2;
    }
    platform::dosfs::DosFs fs(platform::dosfs::DosFs::defaultPrefix());
    return platform::shelllink::fCreateShellLink(fs, arguments[1], arguments[2], arguments[3], arguments[4]) ? 0 : 1;
}
