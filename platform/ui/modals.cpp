#include "platform/ui/modals.h"

#include <QDialog>

namespace platform::ui {

int ScreenModals::run(QDialog& dialog) { return dialog.exec(); }

}  // namespace platform::ui
