#pragma once
// Copies of the shipped files into the install folder. Each is written beside its place
// and renamed into it, so that a reader (or a launcher still running from the old file)
// sees the old file or the new one, never half of one.

#include <string>

namespace launcher::starter {

// Replaces `target` with a copy of `source` (its mode and modification time kept) unless it
// already is one: same size and modification time. False when it could not be written.
bool ReplaceWithCopy(const std::string& source, const std::string& target);

// Copies `source` to `target` when nothing of that name is there; never writes over an
// entry, even one made meanwhile. False when it could not be written.
bool CopyWhenMissing(const std::string& source, const std::string& target);

}  // namespace launcher::starter
