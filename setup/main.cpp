// setup.exe: installs Velmo Strell from its distribution disk and removes it again.
#include "platform/desktop/buffer_integration.h"
#include "platform/desktop/platform_choice.h"
#include "platform/desktop/transient_hints.h"
#include "platform/desktop/window_activation.h"
#include "platform/dosfs/dosfs.h"
#include "platform/shell/own_batch_runner.h"
#include "platform/shell/shell.h"
#include "platform/shelllink/shell_link.h"
#include "platform/ui/accessible_controls.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/modals.h"
#include "platform/ui/widgets.h"
#include "setup/steps/start_menu_link.h"
#include "setup/windows/setup_program.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::desktop::QtArguments qtArguments(argc, argv, platform::desktop::SessionEnvironment::current());
    platform::desktop::BufferIntegrationChoice bufferIntegration(qtArguments.argc(), qtArguments.argv());
    QApplication qtApp(qtArguments.argc(), qtArguments.argv());
    bufferIntegration.qtHasStarted();
    platform::ui::ApplyClassicStyle(qtApp);
    platform::ui::InstallAccessibleControls();
    qtApp.setQuitOnLastWindowClosed(false);
    platform::desktop::TransientHints transientHints;

    // A prefix made now links c:\my documents to the user's own documents folder.
    platform::dosfs::DosFs fs(platform::dosfs::DosFs::defaultPrefix(), platform::dosfs::AttributeStore::Automatic,
                              platform::dosfs::NewPrefixDocuments::LinkToUsersDocuments);
    platform::shell::HostShell shell(fs);
    shell.setStartTokenSource(&platform::desktop::RequestStartTokenVariables);
    shell.setStartOutcomeSink(&platform::desktop::TellStartOutcome);
    // Ours on the desktop's connection, ended before Qt's connection and the shell are.
    platform::desktop::DesktopSession desktop;
    // The removal batch file runs in a process of its own that outlives the setup program.
    platform::shell::UseOwnBatchRunner(shell);
    platform::ui::ScreenMessageBoxes messageBoxes;
    platform::ui::ScreenModals modals;
    shell.setOpenFailureReport([&messageBoxes](const platform::shell::OpenFailure& failure) {
        messageBoxes.show(platform::shell::OpenFailureLine(failure), QStringLiteral("Velmo Strell Setup"),
                          platform::ui::Buttons::Ok, platform::ui::Icon::Exclamation);
    });

    // The setup program's own folder as a DOS path; the z: drive maps the whole host.
    const auto ownFolder = fs.toDos(QCoreApplication::applicationDirPath());
    setup::SetupProgram program(
        {fs, shell, messageBoxes, modals, setup::StartMenuLinkMaker(&platform::shelllink::fCreateShellLink)});
    program.start(ownFolder.value_or(QString()));
    if (program.ended())
        return 0;
    return qtApp.exec();
}
