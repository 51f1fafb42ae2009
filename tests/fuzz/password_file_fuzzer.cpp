// Password files as they may be found: the scrambled form of earlier versions, the hashed
// form, or damage. Checking a typed password never crashes or hangs, and a scrambled file
// accepts exactly the password it holds.

#include "launcher/passwords/password_store.h"
#include "tests/fuzz/fuzz_input.h"

#include "common/onevalue/one_value.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

struct Prefix {
    QTemporaryDir dir;
    std::unique_ptr<platform::dosfs::DosFs> fs;
};

Prefix& ThePrefix() {
    static Prefix prefix = [] {
        Prefix p;
        p.fs = std::make_unique<platform::dosfs::DosFs>(p.dir.path() + QStringLiteral("/prefix"));
        p.fs->makeFolder(QStringLiteral("c:\\velmos"));
        return p;
    }();
    return prefix;
}

const QString InstallDir = QStringLiteral("c:\\velmos");
const QString Name = QStringLiteral("calc");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::dosfs::DosFs& fs = *ThePrefix().fs;
    const QList<QByteArray> fields = fuzzing::Fields(fuzzing::Bytes(data, size), 2);
    const QString typed = fuzzing::Text(fields[1]);
    if (!fs.writeFile(QStringLiteral("c:\\velmos\\calc.pas"), fields[0], platform::dosfs::Hidden))
        return 0;

    const bool accepted = launcher::CheckPassword(fs, InstallDir, typed, Name);
    const std::optional<QString> field = onevalue::ReadField(fields[0]);
    if (!field || field->isEmpty()) {
        FUZZ_CHECK(accepted == launcher::NormalizePassword(typed).isEmpty());
    } else if (!field->startsWith(QLatin1String("$y$"))) {
        const QString held = launcher::ScramblePassword(*field);
        if (launcher::NormalizePassword(held) == held)
            FUZZ_CHECK(launcher::CheckPassword(fs, InstallDir, held, Name));
    }
    return 0;
}
