// velmos.exe: the Velmo Strell command bar.
#include "launcher/command_line/display_check.h"
#include "launcher/command_line/early_answer.h"
#include "launcher/window/hotkey_arming.h"
#include "launcher/window/launcher_application.h"
#include "launcher/window/summon.h"
#include "platform/dosfs/dosfs.h"
#include "platform/desktop/x11_connection.h"
#include "platform/desktop/x11_hotkey.h"
#include "platform/instance/channel/channel_claim.h"
#include "platform/instance/channel/channel_name.h"
#include "platform/instance/single_instance.h"
#include "platform/shell/own_batch_runner.h"
#include "platform/shell/shell.h"
#include "platform/shelllink/link_start.h"
#include "platform/ui/accessible_controls.h"
#include "platform/ui/font_configuration.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/modals.h"
#include "platform/ui/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

using launcher::Program;

// The command line's answer, and a display that does not open said in one line.
std::optional<int> AnswerBeforeStarting(int argc, char** argv) {
    if (const std::optional<int> status = launcher::AnswerFromCommandLine(Program::Launcher, argc, argv))
        return status;
    const launcher::DisplayEnvironment display = launcher::DisplayEnvironment::current();
    if (launcher::UsesX11(display) && !platform::desktop::X11DisplayOpens()) {
        std::fputs(launcher::UnreachableDisplay(Program::Launcher, display).c_str(), stderr);
        return 1;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = AnswerBeforeStarting(argc, argv))
        return *status;

    platform::dosfs::DosFs fs(platform::dosfs::DosFs::defaultPrefix());

    // One launcher per prefix: a later start shows the running one and ends, before Qt has
    // started in it.
    const std::string channel = platform::instance::ChannelName(QFile::encodeName(fs.prefix()).toStdString());
    const platform::instance::ChannelClaim claim = platform::instance::ClaimChannel(channel);
    switch (claim.role) {
    case platform::instance::ChannelClaim::Role::HandedOver:
        return 0;
    case platform::instance::ChannelClaim::Role::Unanswered:
        std::fputs("velmos.exe: the launcher running on this prefix does not answer.\n", stderr);
        return 1;
    case platform::instance::ChannelClaim::Role::First:
        break;
    }

    platform::ui::FontConfigurationPreload fontConfiguration;  // while the display is connected
    QApplication qtApp(argc, argv);
    platform::ui::ApplyClassicStyle(qtApp);
    platform::ui::InstallAccessibleControls();
    qtApp.setQuitOnLastWindowClosed(false);
    fontConfiguration.wait();

    platform::shell::HostShell shell(fs);
    platform::shell::UseOwnBatchRunner(shell);
    platform::shelllink::FollowShellLinks(shell);
    platform::ui::ScreenMessageBoxes messageBoxes;
    platform::ui::ScreenModals modals;

    // The launcher's own folder as a DOS path; the z: drive maps the whole host.
    const auto ownFolder = fs.toDos(QCoreApplication::applicationDirPath());
    launcher::LauncherApplication app({fs, shell, messageBoxes, modals});
    platform::instance::SingleInstance instance(channel, claim.listener);
    QObject::connect(&instance, &platform::instance::SingleInstance::showRequested, &qtApp, [&app, &instance] {
        launcher::WhenInFront(launcher::SummonLauncher(app.window()), [&instance] { instance.answerShown(); });
    });
    app.start(ownFolder.value_or(QStringLiteral("c:\\")));
    if (app.ended())
        return 0;
    platform::desktop::X11Hotkey hotkey;
    launcher::ArmHotkey(app, app.window(), hotkey);
    return qtApp.exec();
}
