#pragma once
// A fresh DOS prefix for one test: c: (with the default folders), a: and d: on real
// temporary folders, and e: mapped to a folder that does not exist (not ready).

#include "platform/dosfs/dosfs.h"
#include "tests/support/qstring_printer.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testing_support {

class TestPrefix {
public:
    explicit TestPrefix(platform::dosfs::AttributeStore store = platform::dosfs::AttributeStore::Automatic);

    platform::dosfs::DosFs& fs() { return *fs_; }
    QString prefixFolder() const { return dir_.path() + QStringLiteral("/prefix"); }
    // Host folder behind a drive letter.
    QString hostOf(QChar drive) const;

    // Writes a file through the file system (DOS path), creating its folders.
    void put(const QString& dosPath, const QByteArray& bytes, unsigned attributes = 0);
    // Bytes of a file, or a null QByteArray when it is missing.
    QByteArray bytes(const QString& dosPath) const;
    unsigned attributes(const QString& dosPath) const;
    void makeFolders(const QString& dosPath);

private:
    QTemporaryDir dir_;
    std::unique_ptr<platform::dosfs::DosFs> fs_;
};

}  // namespace testing_support
