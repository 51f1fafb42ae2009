#include "launcher/window/target_resolution.h"

#include "launcher/app/application.h"

namespace launcher {

void TargetResolution::ResolveFolderTarget(const QString&) {}
void TargetResolution::ResolveWebTarget(const QString&) {}
void TargetResolution::ResolveDocumentOrShortcut(const QString&) {}

}  // namespace launcher
