#pragma once
// A key held down as the keyboard delivers it: the press, then repeated presses marked as
// auto-repeat, then the release.

#include <Qt>

class QWidget;

namespace testing_support {

void HoldKey(QWidget* target, Qt::Key key, int repeats);

}  // namespace testing_support
