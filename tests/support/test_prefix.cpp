/*
 * Builds a DosFs over folders inside one temporary directory, which is deleted with the
 * TestPrefix. The helpers that write or create folders make a DOS path absolute first, so relative
 * paths follow the file system's current folder.
 */
#include "tests/support/test_prefix.h"

#include <QDir>

namespace testing_support {

using platform::dosfs::DosFs;

TestPrefix::TestPrefix(platform::dosfs::AttributeStore store) {
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("drive_a"));
    root.mkpath(QStringLiteral("drive_d"));
    fs_ = std::make_unique<DosFs>(prefixFolder(), store);
    fs_->mapDrive(QLatin1Char('a'), dir_.path() + QStringLiteral("/drive_a"));
    fs_->mapDrive(QLatin1Char('d'), dir_.path() + QStringLiteral("/drive_d"));
    fs_->mapDrive(QLatin1Char('e'), dir_.path() + QStringLiteral("/missing_drive_e"));
}

QString TestPrefix::hostOf(QChar drive) const { return fs_->driveHostFolder(drive); }

void TestPrefix::makeFolders(const QString& dosPath) {
    const QString full = fs_->absolute(dosPath);
    // Starts at the root and adds one part at a time, so a parent exists before its child: "c:\",
    // "c:\x", "c:\x\y".
    QString sofar = full.left(3);
    const QStringList parts = full.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        sofar = platform::dosfs::JoinPath(sofar, part);
        if (!fs_->isFolder(sofar))
            fs_->makeFolder(sofar);
    }
}

void TestPrefix::put(const QString& dosPath, const QByteArray& bytes, unsigned attributes) {
    const QString full = fs_->absolute(dosPath);
    const qsizetype cut = full.lastIndexOf(QLatin1Char('\\'));
    // In "a:\f.txt" the last backslash is at 2, the root, with no folder to make; "a:\x\f.txt"
    // cuts at 4 and makes "a:\x".
    if (cut > 2)
        makeFolders(full.left(cut));
    fs_->writeFile(full, bytes, attributes);
}

QByteArray TestPrefix::bytes(const QString& dosPath) const {
    auto read = fs_->readFile(dosPath);
    return read ? *read : QByteArray();
}

unsigned TestPrefix::attributes(const QString& dosPath) const {
    auto a = fs_->attributes(dosPath);
    // All bits set means that no attributes could be read, which keeps that apart from a plain 0.
    return a ? *a : 0xFFFFFFFFu;
}

}  // namespace testing_support
