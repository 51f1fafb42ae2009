#pragma once
// The relative path a link keeps beside its full target, so the target is found again when
// the tree that holds both moves.

#include <QString>

namespace platform::shelllink {

// target (full DOS path) as seen from folder (full DOS path): ".\name" in the folder itself,
// "..\..\x\name" elsewhere on the drive; empty on another drive. Names compare without regard
// to case.
QString RelativeLinkPath(const QString& folder, const QString& target);

}  // namespace platform::shelllink
