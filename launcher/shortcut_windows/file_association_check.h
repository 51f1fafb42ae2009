#pragma once
// The association check of the File Shortcut window's save: a target whose extension has no
// program asks whether to associate one. OK opens the file picker and lets the save go on
// whatever was picked (nothing is recorded); Cancel refuses.

#include <functional>

class QLineEdit;

namespace launcher {

class Services;

enum class AssociationVerdict { Accepted, Refused };

// Trims the path box's text in the box and looks its extension up; while the question is
// shown, the four characters asked about are selected in the box. openPicker shows the file
// picker in whatever mode the launcher state holds.
AssociationVerdict CheckAssociation(Services& services, QLineEdit& pathBox, const std::function<void()>& openPicker);

}  // namespace launcher
