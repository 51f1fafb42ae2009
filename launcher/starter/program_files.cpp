#include "launcher/starter/program_files.h"

#include <array>
#include <algorithm>

namespace launcher::starter {

bool IsProgramFile(std::string_view name) {
    // vname.vlm, the file association table, is read and never written by the launcher.
    static constexpr std::array<std::string_view, 7> own = {
        "velmos.exe", "velmorun.exe", "setup.exe", "help.txt", "license.txt", "logo.ico", "vname.vlm",
    };
    return std::find(own.begin(), own.end(), name) != own.end();
}

}  // namespace launcher::starter
