/*
 * Hands the launch's PendingShortcut to the base prompt and, once the password is right, moves to
 * the target's folder and opens the target from there.
 */
#include "launcher/window/launch_password_prompt.h"

#include "launcher/app/services.h"
#include "platform/dosfs/dosfs.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_boxes.h"

namespace launcher {

LaunchPasswordPrompt::LaunchPasswordPrompt(Services& services, const LaunchTarget& launch, QWidget* parent)
    : PasswordPrompt(services, QStringLiteral("Form15"), QStringLiteral("Password Protection"),
                     QStringLiteral("Access denied"), launch.PendingShortcut, parent),
      launch_(launch) {}

void LaunchPasswordPrompt::OnCorrectPassword(const QString&) {
    platform::dosfs::DosFs& fs = services().fs();
    const QString folder = fs.absolute(launch_.ResolvedFolder);
    // The order matters: an empty path is caught before at(0) reads its drive letter, and any
    // failure shows the message instead of launching.
    if (folder.isEmpty() || !fs.setCurrentDrive(folder.at(0)) || !fs.changeFolder(folder))
        services().messageBoxes().show(QStringLiteral("The command path has not been found"),
                                  QStringLiteral("Velmo Strell"), platform::ui::Buttons::Ok,
                                  platform::ui::Icon::Exclamation, this);
    else
        services().shell().shellExecute(this, launch_.ResolvedTarget);
    // Reached after the launch and after the message alike.
    Finish();
}

}  // namespace launcher
