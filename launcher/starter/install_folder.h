#pragma once
// The launcher's install folder c:\velmos in the user's prefix, made on the first start and
// brought up to the installed version on each later one.

#include <string>

namespace launcher::starter {

struct PreparedInstallFolder {
    std::string path;     // the host folder of c:\velmos; empty when it could not be prepared
    std::string problem;  // then: what went wrong, one line without a line break
};

// Copies the distribution folder's files into c:\velmos of the prefix: the program's own
// files whenever they differ, every other file only when the install folder has none of
// that name. A prefix not made yet gets drive c: (the launcher makes its other drives and
// folders at its start) with c:\my documents linked to `documentsFolder`, when one is
// given; an existing prefix keeps its drives and documents folder as they are.
PreparedInstallFolder PrepareInstallFolder(const std::string& prefix, const std::string& distFolder,
                                           const std::string& documentsFolder);

// Whether the prefix has been made (its drives folder exists).
bool PrefixExists(const std::string& prefix);

}  // namespace launcher::starter
