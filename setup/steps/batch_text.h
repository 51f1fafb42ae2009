#pragma once
// The removal batch file: lines of a command and a path, each ended by CR LF.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace setup {

// The command followed by one space and the path; a path that holds a space is quoted, so
// that the batch runner takes it as one argument.
QString BatchLine(const QString& command, const QString& path);

// The lines in the system's 8-bit code page, each followed by CR LF; nothing when a line
// cannot be encoded.
std::optional<QByteArray> BatchFileBytes(const QStringList& lines);

}  // namespace setup
