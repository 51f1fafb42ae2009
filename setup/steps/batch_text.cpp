/*
 * Builds the lines of a batch file and encodes them as bytes.
 */
#include "setup/steps/batch_text.h"

#include "platform/dosfs/dosfs.h"

namespace setup {

QString BatchLine(const QString& command, const QString& path) {
    const bool quote = path.contains(QLatin1Char(' '));
    return command + QLatin1Char(' ') + (quote ? QLatin1Char('"') + path + QLatin1Char('"') : path);
}

std::optional<QByteArray> BatchFileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        const auto encoded = platform::dosfs::ToAnsi(line);
        // A single line that cannot be encoded rejects the whole file, so the caller never gets a
        // partial batch.
        if (!encoded)
            return std::nullopt;
        bytes += *encoded + "\r\n";
    }
    return bytes;
}

}  // namespace setup
