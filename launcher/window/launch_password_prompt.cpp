#include "launcher/window/launch_password_prompt.h"

#include "launcher/app/application.h"
#include "platform/dosfs/dosfs.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_boxes.h"

namespace launcher {

LaunchPasswordPrompt::LaunchPasswordPrompt(Application& app, QWidget* parent)
    : PasswordPrompt(app, QStringLiteral("Form15"), QStringLiteral("Password Protection"),
                     QStringLiteral("Access denied"), app.state().PendingShortcut, parent) {}

void LaunchPasswordPrompt::OnCorrectPassword(const QString&) {
    LauncherState& state = app().state();
    platform::dosfs::DosFs& fs = app().fs();
    const QString folder = fs.absolute(state.ResolvedFolder);
    if (folder.isEmpty() || !fs.setCurrentDrive(folder.at(0)) || !fs.changeFolder(folder))
        app().messageBoxes().show(QStringLiteral("The command path has not been found"),
                                  QStringLiteral("Velmo Strell"), platform::ui::Buttons::Ok,
                                  platform::ui::Icon::Exclamation, this);
    else
        app().shell().shellExecute(this, state.ResolvedTarget);
    Finish();
}

}  // namespace launcher
