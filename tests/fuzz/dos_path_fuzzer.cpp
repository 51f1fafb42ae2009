// DOS paths typed or read from files: absolute() always gives a normalised full path, and
// toHost() never leads out of the folder of the drive it names.

#include "tests/fuzz/fuzz_input.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

struct Prefix {
    QTemporaryDir dir;
    std::unique_ptr<platform::dosfs::DosFs> fs;
};

Prefix& TheFuzzPrefix() {
    static Prefix prefix = [] {
        Prefix p;
        QDir(p.dir.path()).mkpath(QStringLiteral("drive_d/work/sub"));
        p.fs = std::make_unique<platform::dosfs::DosFs>(p.dir.path() + QStringLiteral("/prefix"));
        p.fs->mapDrive(QLatin1Char('d'), p.dir.path() + QStringLiteral("/drive_d"));
        // z: is the host root in a new prefix; these paths must stay on the drives below.
        p.fs->mapDrive(QLatin1Char('z'), p.dir.path() + QStringLiteral("/drive_d/work"));
        p.fs->setCurrentDrive(QLatin1Char('d'));
        p.fs->changeFolder(QStringLiteral("d:\\work\\sub"));
        return p;
    }();
    return prefix;
}

bool Inside(const QString& hostPath, const QString& folder) {
    return hostPath == folder || hostPath.startsWith(folder + QLatin1Char('/'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const platform::dosfs::DosFs& fs = *TheFuzzPrefix().fs;
    const QString path = fuzzing::Text(fuzzing::Bytes(data, size));

    const QString full = fs.absolute(path);
    if (!full.isEmpty()) {
        FUZZ_CHECK(full.size() >= 3 && full[1] == QLatin1Char(':') && full[2] == QLatin1Char('\\'));
        FUZZ_CHECK(full[0].isLower() || !full[0].isLetter());
        FUZZ_CHECK(!full.contains(QLatin1String("\\\\")));
        FUZZ_CHECK(full.size() == 3 || !full.endsWith(QLatin1Char('\\')));
        FUZZ_CHECK(fs.absolute(full) == full);
    }

    const QString host = fs.toHost(path);
    if (!host.isEmpty() && !full.isEmpty()) {
        const QString driveFolder = fs.driveHostFolder(full[0]);
        FUZZ_CHECK(!driveFolder.isEmpty());
        FUZZ_CHECK(Inside(QDir::cleanPath(host), QDir::cleanPath(driveFolder)));
    }
    return 0;
}
