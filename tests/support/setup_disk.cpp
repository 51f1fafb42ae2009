#include "tests/support/setup_disk.h"

#include "platform/dosfs/dosfs.h"

namespace testing_support {

QStringList DistributionFileNames() {
    return {QStringLiteral("setup.exe"),   QStringLiteral("velmos.exe"),  QStringLiteral("help.txt"),
            QStringLiteral("top.txt"),     QStringLiteral("left.txt"),    QStringLiteral("vname.vlm"),
            QStringLiteral("dirname.vlm"), QStringLiteral("webname.vlm"), QStringLiteral("logo.ico"),
            QStringLiteral("velmorun.exe"),   QStringLiteral("license.txt")};
}

// "logo.ico" gives "shipped logo.ico" and a CR LF.
QByteArray DistributionBytes(const QString& name) { return "shipped " + name.toLatin1() + "\r\n"; }

void PutDistributionDisk(TestPrefix& prefix, const QString& folder) {
    for (const QString& name : DistributionFileNames())
        prefix.put(platform::dosfs::JoinPath(folder, name), DistributionBytes(name));
}

bool RecordingLinkMaker::make(platform::dosfs::DosFs& fs, const QString& folder, const QString& name,
                              const QString& target, const QString& arguments) {
    // Recorded before the result is looked at, so refused calls are listed too.
    calls_.append({folder, name, target, arguments});
    if (!result_)
        return false;
    // The folder is joined without a separator, so a non-empty one must bring its leading
    // backslash: "\games" and "chess" end in "programs\games\chess.lnk".
    const QString link = QStringLiteral("c:\\windows\\start menu\\programs") + folder + QLatin1Char('\\') + name +
                         QStringLiteral(".lnk");
    return fs.writeFile(link, target.toLatin1());
}

}  // namespace testing_support
