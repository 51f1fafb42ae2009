#pragma once
// The paths a link keeps beside its full target: the relative path, so the target is found
// again when the tree that holds both moves, and the target's folder to work in.

#include <QString>

namespace platform::shelllink {

// target (full DOS path) as seen from folder (full DOS path): ".\name" in the folder itself,
// "..\..\x\name" elsewhere on the drive; empty on another drive. Names compare without regard
// to case.
QString RelativeLinkPath(const QString& folder, const QString& target);

// The folder of a full DOS path: "c:\velmos" for "c:\velmos\velmos.exe", "c:\" for "c:\velmos.exe".
QString TargetFolder(const QString& target);

}  // namespace platform::shelllink
