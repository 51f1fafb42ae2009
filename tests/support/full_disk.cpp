/*
 * Makes file writes fail on demand by lowering the process's file size limit, and records a folder
 * tree as sorted text. A test can take FolderState, try a save while a FullDisk lives, and compare
 * the state again afterwards.
 */
#include "tests/support/full_disk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace testing_support {

FullDisk::FullDisk(rlim_t room) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    EXPECT_EQ(0, ::sigaction(SIGXFSZ, &ignore, &savedSignal_));
    EXPECT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &savedLimit_));
    rlimit limited = savedLimit_;
    // Only the soft limit is lowered; with the hard limit left as it was, the destructor may raise
    // the soft one again without privileges.
    limited.rlim_cur = room;
    EXPECT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &limited));
}

FullDisk::~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &savedLimit_);
    ::sigaction(SIGXFSZ, &savedSignal_, nullptr);
}

QStringList FolderState(const platform::dosfs::DosFs& fs, const QString& dosFolder) {
    const QString root = fs.toHost(dosFolder);
    QStringList lines;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString host = it.next();
        const QString below = QDir(root).relativeFilePath(host);
        const auto dos = fs.toDos(host);
        const auto attributes = dos ? fs.attributes(*dos) : std::nullopt;
        QString line = below + QStringLiteral(" | ") +
                       (attributes ? QString::number(*attributes, 16) : QStringLiteral("-"));
        if (it.fileInfo().isFile()) {
            QFile file(host);
            line += QStringLiteral(" | ") +
                    QString::fromLatin1((file.open(QIODevice::ReadOnly) ? file.readAll() : "?").toPercentEncoding());
        }
        lines << line;
    }
    // QDirIterator promises no order, so two lists of the same tree are comparable only after
    // sorting.
    lines.sort();
    return lines;
}

}  // namespace testing_support
