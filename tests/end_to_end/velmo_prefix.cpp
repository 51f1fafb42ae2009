// Creates the DOS prefix with its default drives and folders when it is missing, and prints
// the host folder of drive c:.
#include "platform/dosfs/dosfs.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString prefix = argc > 1 ? QString::fromLocal8Bit(argv[1]) : platform::dosfs::DosFs::defaultPrefix();
    platform::dosfs::DosFs fs(prefix);
    const QString driveC = fs.driveHostFolder(QLatin1Char('c'));
    if (driveC.isEmpty()) {
        std::fprintf(stderr, "drive c: of %s is not ready\n", qPrintable(prefix));
        return 1;
    }
    std::printf("%s\n", qPrintable(driveC));
    return 0;
}
