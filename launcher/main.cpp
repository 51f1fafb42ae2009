// velmos.exe: the Velmo Strell command bar.
#include "launcher/window/launcher_application.h"
#include "platform/dosfs/dosfs.h"
#include "platform/shell/own_batch_runner.h"
#include "platform/shell/shell.h"
#include "platform/ui/font_configuration.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/modals.h"
#include "platform/ui/widgets.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    platform::ui::FontConfigurationPreload fontConfiguration;  // while the display is connected
    QApplication qtApp(argc, argv);
    platform::ui::ApplyClassicStyle(qtApp);
    qtApp.setQuitOnLastWindowClosed(false);
    fontConfiguration.wait();

    platform::dosfs::DosFs fs(platform::dosfs::DosFs::defaultPrefix());
    platform::shell::HostShell shell(fs);
    platform::shell::UseOwnBatchRunner(shell);
    platform::ui::ScreenMessageBoxes messageBoxes;
    platform::ui::ScreenModals modals;

    // The launcher's own folder as a DOS path; the z: drive maps the whole host.
    const auto ownFolder = fs.toDos(QCoreApplication::applicationDirPath());
    launcher::LauncherApplication app({fs, shell, messageBoxes, modals});
    app.Start(ownFolder.value_or(QStringLiteral("c:\\")));
    if (app.ended())
        return 0;
    return qtApp.exec();
}
