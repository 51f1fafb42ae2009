#include "launcher/window/open_failure_notice.h"

#include "launcher/app/services.h"
#include "launcher/window/launcher_window.h"
#include "platform/shell/open_failure.h"
#include "platform/ui/message_boxes.h"

namespace launcher {

void TellOpenFailure(Services& services, LauncherWindow& bar, const platform::shell::OpenFailure& failure) {
    const QString line = platform::shell::OpenFailureLine(failure);
    QWidget* owner = services.dialogOwner();
    if (owner == &bar) {
        bar.showStatus(line);
        return;
    }
    services.messageBoxes().show(line, QStringLiteral("Velmo Strell"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Exclamation, owner);
}

}  // namespace launcher
