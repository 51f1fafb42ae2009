#include "launcher/starter/install_folder.h"

#include "launcher/starter/file_copy.h"
#include "launcher/starter/program_files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace launcher::starter {

namespace {

// A failure has an empty folder and a message; success is the reverse.
PreparedInstallFolder Failed(const std::string& what, int error) { return {{}, what + ": " + std::strerror(error)}; }
PreparedInstallFolder Failed(const std::string& what) { return {{}, what}; }

bool MakeFolders(const std::string& path) {
    std::error_code error;
    // Folders that already exist are no error, so this can be repeated at each start.
    std::filesystem::create_directories(path, error);
    return !error;
}

// The host folder of drive c: in an existing prefix; empty when the drive is not ready.
std::string DriveCOf(const std::string& prefix) {
    char resolved[PATH_MAX];
    const std::string entry = prefix + "/dosdevices/c:";
    struct stat st {};
    // realpath follows the drive's link to the host folder and fails if it dangles.
    if (!::realpath(entry.c_str(), resolved) || ::stat(resolved, &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    return resolved;
}

// A new prefix's drive c:, as the platform makes it, with the user's documents linked in.
std::string MakeDriveC(const std::string& prefix, const std::string& documentsFolder) {
    const std::string driveC = prefix + "/drive_c";
    if (!MakeFolders(driveC))
        return {};
    const std::string myDocuments = driveC + "/my documents";
    struct stat st {};
    if (!documentsFolder.empty() && ::lstat(myDocuments.c_str(), &st) != 0 &&
        ::symlink(documentsFolder.c_str(), myDocuments.c_str()) != 0) {
        // Without the link the platform makes "my documents" an empty folder of the prefix.
    }
    return driveC;
}

}  // namespace

bool PrefixExists(const std::string& prefix) {
    struct stat st {};
    // Looks for dosdevices and not the prefix itself, so an empty prefix folder still counts as
    // new.
    return ::lstat((prefix + "/dosdevices").c_str(), &st) == 0;
}

PreparedInstallFolder PrepareInstallFolder(const std::string& prefix, const std::string& distFolder,
                                           const std::string& documentsFolder) {
    // documentsFolder matters only for a new prefix; an existing one gets no link.
    const std::string driveC = PrefixExists(prefix) ? DriveCOf(prefix) : MakeDriveC(prefix, documentsFolder);
    if (driveC.empty())
        return Failed("drive c: of " + prefix + " is not ready");
    const std::string install = driveC + "/velmos";
    // vmx: the probe folder for the names of new file shortcuts.
    if (!MakeFolders(install + "/vmx"))
        return Failed("cannot make " + install, errno);

    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(distFolder, error)) {
        if (!entry.is_regular_file(error))
            continue;
        const std::string name = entry.path().filename().string();
        const std::string target = install + "/" + name;
        // Program files follow the distribution, while other files are copied once and then keep
        // any changes made to them.
        const bool copied = IsProgramFile(name) ? ReplaceWithCopy(entry.path().string(), target)
                                                : CopyWhenMissing(entry.path().string(), target);
        if (!copied)
            return Failed("cannot write " + target, errno);
    }
    // A folder that cannot be opened yields an end iterator, so the loop is skipped and the error
    // shows only here.
    if (error)
        return Failed("cannot read " + distFolder, error.value());
    return {install, {}};
}

}  // namespace launcher::starter
