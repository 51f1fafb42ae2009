/*
 * Judges an install path by its text first and by the drive mapping last, returning the first
 * problem found or nothing.
 */
#include "setup/steps/install_path_check.h"

#include "common/onevalue/one_value.h"
#include "setup/steps/setup_location.h"

namespace setup {

namespace {

// The size test runs first so the three at() calls stay in range: "c:\" passes with exactly three
// characters, while "c:" and "\velmos" fail.
bool IsFullPath(const QString& path) {
    return path.size() >= 3 && path.at(0).isLetter() && path.at(0).unicode() < 128 && path.at(1) == QLatin1Char(':') &&
           path.at(2) == QLatin1Char('\\');
}

}  // namespace

std::optional<InstallPathProblem> CheckInstallPath(const platform::dosfs::DosFs& fs, const QString& installPath) {
    if (!IsFullPath(installPath))
        return InstallPathProblem::NotFullPath;
    if (const auto problem = onevalue::CheckStorable(installPath))
        return *problem == onevalue::ValueProblem::DoubleQuote ? InstallPathProblem::DoubleQuote
                                                               : InstallPathProblem::NotInCodePage;
    if (HostRootDrive(fs, installPath))
        return InstallPathProblem::OnHostRoot;
    return std::nullopt;
}

}  // namespace setup
