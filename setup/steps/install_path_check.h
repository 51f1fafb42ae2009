#pragma once
// Whether a typed install path can take the launcher.

#include <QString>

#include <optional>

namespace platform::dosfs { class DosFs; }

namespace setup {

enum class InstallPathProblem {
    NotFullPath,     // no drive and root, so the records would not name one folder
    DoubleQuote,     // cannot be kept in the one-value records
    NotInCodePage,
    OnHostRoot,      // a drive mapped to the host's root folder "/"
};

std::optional<InstallPathProblem> CheckInstallPath(const platform::dosfs::DosFs& fs, const QString& installPath);

}  // namespace setup
