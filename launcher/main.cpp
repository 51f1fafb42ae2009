// velmos.exe: the Velmo Strell command bar.
#include "launcher/command_line/launch_options.h"
#include "launcher/window/hotkey_arming.h"
#include "launcher/window/launcher_application.h"
#include "launcher/window/summon.h"
#include "platform/dosfs/dosfs.h"
#include "platform/desktop/x11_hotkey.h"
#include "platform/instance/single_instance.h"
#include "platform/shell/own_batch_runner.h"
#include "platform/shell/shell.h"
#include "platform/shelllink/link_start.h"
#include "platform/ui/font_configuration.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/modals.h"
#include "platform/ui/widgets.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    using launcher::LaunchOptions;
    const LaunchOptions options = launcher::ParseLaunchOptions(argc, argv);
    if (options.action == LaunchOptions::Action::Help) {
        std::fputs(launcher::HelpText, stdout);
        return 0;
    }
    if (options.action == LaunchOptions::Action::Refuse) {
        std::fputs(options.problem.toLocal8Bit().constData(), stderr);
        return 2;
    }

    platform::ui::FontConfigurationPreload fontConfiguration;  // while the display is connected
    QApplication qtApp(argc, argv);
    platform::ui::ApplyClassicStyle(qtApp);
    qtApp.setQuitOnLastWindowClosed(false);
    fontConfiguration.wait();

    platform::dosfs::DosFs fs(platform::dosfs::DosFs::defaultPrefix());

    // One launcher per prefix: a later start shows the running one and ends, before it has
    // made any window of its own.
    using platform::instance::SingleInstance;
    SingleInstance instance(fs.prefix());
    switch (instance.Claim()) {
    case SingleInstance::Role::HandedOver:
        return 0;
    case SingleInstance::Role::Unanswered:
        std::fputs("velmos.exe: the launcher running on this prefix does not answer.\n", stderr);
        return 1;
    case SingleInstance::Role::First:
        break;
    }

    platform::shell::HostShell shell(fs);
    platform::shell::UseOwnBatchRunner(shell);
    platform::shelllink::FollowShellLinks(shell);
    platform::ui::ScreenMessageBoxes messageBoxes;
    platform::ui::ScreenModals modals;

    // The launcher's own folder as a DOS path; the z: drive maps the whole host.
    const auto ownFolder = fs.toDos(QCoreApplication::applicationDirPath());
    launcher::LauncherApplication app({fs, shell, messageBoxes, modals});
    QObject::connect(&instance, &SingleInstance::showRequested, &qtApp, [&app] {
        launcher::SummonLauncher(app.window());
    });
    app.Start(ownFolder.value_or(QStringLiteral("c:\\")));
    if (app.ended())
        return 0;
    platform::desktop::X11Hotkey hotkey;
    launcher::ArmHotkey(app, app.window(), hotkey);
    return qtApp.exec();
}
