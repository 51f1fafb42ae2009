#pragma once
// Where the files that velmo-strell installs into the user's prefix lie.

#include <string>

namespace launcher::starter {

// Beside the running program in a build (<its folder>/dist), else where the package puts
// them (<its folder>/../lib/velmo-strell); empty when neither holds the launcher.
std::string DistributionFolder();

}  // namespace launcher::starter
