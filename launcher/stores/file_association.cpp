/*
 * Tells whether a file's extension has a program, reading the association table anew on each
 * lookup; without a readable table the answer stays the default, known.
 */
#include "launcher/stores/file_association.h"

#include "common/onevalue/one_value.h"
#include "platform/dosfs/dosfs.h"

#include <optional>

namespace launcher {

namespace {

// Counts the full stop: "a.txt" gives ".txt", but "a.html" gives "html".
constexpr qsizetype ExtensionLength = 4;

bool IsProgram(const QString& extension) {
    // Exact, lower case only: ".EXE" goes through the table like any other file.
    return extension == QLatin1String(".exe") || extension == QLatin1String(".bat") ||
           extension == QLatin1String(".pif");
}

std::optional<QString> ReadTable(const InstallFolder& at) {
    EnterInstallDir(at);
    const auto bytes = at.fs.readFile(platform::dosfs::JoinPath(at.dir, AssociationTableFile));
    if (!bytes)
        return std::nullopt;
    return onevalue::ReadField(*bytes);
}

}  // namespace

AssociationLookup LookUpAssociation(const InstallFolder& at, const QString& path) {
    const std::optional<QString> table = ReadTable(at);
    const QString trimmed = path.trimmed();
    if (!table || trimmed.size() < ExtensionLength)
        return {};
    const QString extension = trimmed.right(ExtensionLength);
    // A plain substring search, so the table's separators do not matter; a table read as empty
    // leaves other extensions unknown.
    if (IsProgram(extension) || table->contains(extension, Qt::CaseInsensitive))
        return {};
    return {false, extension};
}

}  // namespace launcher
