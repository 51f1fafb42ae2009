// setup.exe: installs Velmo Strell from its distribution disk and removes it again.
#include "platform/dosfs/dosfs.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/modals.h"
#include "platform/ui/widgets.h"
#include "setup/windows/setup_program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    platform::ui::ApplyClassicStyle(qtApp);
    qtApp.setQuitOnLastWindowClosed(false);

    platform::dosfs::DosFs fs(platform::dosfs::DosFs::defaultPrefix());
    platform::shell::HostShell shell(fs);
    platform::ui::ScreenMessageBoxes messageBoxes;
    platform::ui::ScreenModals modals;

    // The start-up link arrives with the platform's link maker.
    auto createShellLink = [](platform::dosfs::DosFs&, const QString&, const QString&, const QString&,
                              const QString&) { return false; };

    const auto ownFolder = fs.toDos(QCoreApplication::applicationDirPath());
    setup::SetupProgram program({fs, shell, messageBoxes, modals, createShellLink});
    program.Start(ownFolder.value_or(QString()));
    if (program.ended())
        return 0;
    return qtApp.exec();
}
