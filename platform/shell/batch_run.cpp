/*
 * Carries out a batch file's lines one after another on the DOS file system and collects what went
 * wrong. ParseBatchLine decides what a line means; the helpers here do the deletion and return a
 * failure text, where empty means success. Nothing is undone when a later line fails.
 */
#include "platform/shell/batch_run.h"

#include "platform/dosfs/dosfs.h"
#include "platform/shell/batch_line.h"

namespace platform::shell {

namespace {

using dosfs::DosFs;

// Why the file could not be deleted; empty when it was.
QString DeleteFile(DosFs& fs, const QString& path) {
    const QString full = fs.absolute(path);
    const auto attributes = fs.attributes(full);
    // Hidden and system files are reported as missing, and this comes before the other tests so
    // that their kind is not told either.
    if (!attributes || (*attributes & (dosfs::Hidden | dosfs::System)))
        return QStringLiteral("could not find ") + full;
    if (*attributes & dosfs::Directory)
        return full + QStringLiteral(" is a folder");
    if (*attributes & dosfs::ReadOnly)
        return QStringLiteral("access denied: ") + full;
    return fs.removeFile(full) ? QString() : QStringLiteral("could not delete ") + full;
}

QString RemoveFolder(DosFs& fs, const QString& path) {
    const QString full = fs.absolute(path);
    if (!fs.isFolder(full))
        return QStringLiteral("could not find ") + full;
    return fs.removeFolder(full) ? QString() : QStringLiteral("could not remove ") + full +
                                                   QStringLiteral(" (not empty?)");
}

}  // namespace

QStringList RunBatch(DosFs& fs, const QStringList& lines) {
    QStringList messages;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The index counts from 0 but messages from 1, and blank lines and remarks count too.
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        const BatchCommand command = ParseBatchLine(lines[i]);
        switch (command.kind) {
        case BatchCommand::Kind::Nothing:
            break;
        case BatchCommand::Kind::Exit:
            // Messages gathered before the exit are kept.
            return messages;
        case BatchCommand::Kind::NotRun:
            messages << where + command.reason;
            break;
        case BatchCommand::Kind::Delete:
        case BatchCommand::Kind::RemoveFolder:
            // Each path stands alone: "del a b" with both missing gives two messages with the same
            // line number.
            for (const QString& path : command.paths) {
                const QString failure = command.kind == BatchCommand::Kind::Delete ? DeleteFile(fs, path)
                                                                                  : RemoveFolder(fs, path);
                if (!failure.isEmpty())
                    messages << where + failure;
            }
            break;
        }
    }
    return messages;
}

}  // namespace platform::shell
