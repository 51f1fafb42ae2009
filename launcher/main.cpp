// velmos.exe: the Velmo Strell command bar.
#include "launcher/command_line/claim_answer.h"
#include "launcher/command_line/display_check.h"
#include "launcher/command_line/early_answer.h"
#include "launcher/settings/hotkey_setting.h"
#include "launcher/settings/install_dir.h"
#include "launcher/window/first_paint.h"
#include "launcher/window/hotkey_arming.h"
#include "launcher/window/hotkey_owner.h"
#include "launcher/window/launcher_application.h"
#include "launcher/window/launcher_window.h"
#include "launcher/window/open_failure_notice.h"
#include "launcher/window/summon.h"
#include "platform/dosfs/dosfs.h"
#include "platform/desktop/buffer_integration.h"
#include "platform/desktop/descriptor_safe_display.h"
#include "platform/desktop/platform_choice.h"
#include "platform/desktop/session_hotkey.h"
#include "platform/desktop/startup/sequence_end.h"
#include "platform/desktop/transient_hints.h"
#include "platform/desktop/window_activation.h"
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
#include <QFileInfo>

#include <cstdio>

#include <unistd.h>

namespace {

using launcher::Program;

// A display that does not open, said in one line.
std::optional<int> AnswerBeforeStarting(int argc, char** argv, const platform::desktop::SessionEnvironment& session) {
    const std::string plugin =
        platform::desktop::EffectivePlatformPlugin(session, platform::desktop::PlatformArgument(argc, argv));
    const launcher::DisplayEnvironment display = launcher::DisplayEnvironment::current(plugin);
    if (launcher::UsesX11(display) && !platform::desktop::PluginDisplayOpens(plugin)) {
        std::fputs(launcher::UnreachableDisplay(Program::Launcher, display).c_str(), stderr);
        return 1;
    }
    if (launcher::UsesWayland(display) && !platform::desktop::PluginDisplayOpens(plugin)) {
        std::fputs(launcher::UnreachableWaylandDisplay(Program::Launcher, display).c_str(), stderr);
        return 1;
    }
    return std::nullopt;
}

// Ends with no window of this start's own: the desktop's sequence for the start ends too.
int EndWithoutWindow(int status, const platform::desktop::ActivationTokens& tokens) {
    platform::desktop::EndStartupSequence(tokens.startupId);
    return status;
}

// --set-key: hotkey.vlm of the install directory written or removed, with no window; a running
// launcher watches the file and takes the change.
int SetKey(platform::dosfs::DosFs& fs, const std::string& key) {
    const QString ownFolder =
        fs.toDos(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath()).value_or(QStringLiteral("c:\\"));
    const QString combination = launcher::RemovesKey(key) ? QString() : QString::fromStdString(key).trimmed();
    if (const auto problem =
            launcher::StoreHotkeySetting(fs, launcher::RecordedInstallDir(fs, ownFolder), combination)) {
        std::fprintf(stderr, "velmos.exe: %s\n", problem->toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

// The launcher's own part, all of it gone when this returns.
int RunLauncher(QApplication& qtApp, platform::dosfs::DosFs& fs, const platform::instance::ChannelPlace& channelPlace,
                int listener, const platform::desktop::ActivationTokens& startTokens) {
    platform::shell::HostShell shell(fs);
    shell.setStartTokenSource(&platform::desktop::RequestStartTokenVariables);
    shell.setStartOutcomeSink(&platform::desktop::TellStartOutcome);
    // Ours on the desktop's connection, ended before Qt's connection and the shell are: a
    // start still waiting for its token then goes without.
    platform::desktop::DesktopSession desktop;
    platform::shell::UseOwnBatchRunner(shell);
    platform::shelllink::FollowShellLinks(shell);
    platform::ui::ScreenMessageBoxes messageBoxes;
    platform::ui::ScreenModals modals;

    // The launcher's own folder as a DOS path; the z: drive maps the whole host.
    const auto ownFolder = fs.toDos(QCoreApplication::applicationDirPath());
    launcher::LauncherApplication app({fs, shell, messageBoxes, modals});
    platform::instance::SingleInstance instance(channelPlace.name, listener);
    // The summon's work belongs to the request's answer: nothing of it outlives the deadline.
    QObject::connect(&instance, &platform::instance::SingleInstance::showRequested, &qtApp,
                     [&app](const platform::desktop::ActivationTokens& tokens, platform::instance::SummonAnswer* answer) {
                         platform::desktop::ActivationRequest* request =
                             launcher::SummonLauncher(app.window(), tokens, answer);
                         QObject::connect(request, &platform::desktop::ActivationRequest::focused, answer,
                                          [answer] { answer->answer(true); });
                     });
    shell.setOpenFailureReport(
        [&app](const platform::shell::OpenFailure& failure) { launcher::TellOpenFailure(app, app.window(), failure); });
    app.start(ownFolder.value_or(QStringLiteral("c:\\")), startTokens);
    if (app.ended())
        return EndWithoutWindow(0, startTokens);
    if (!channelPlace.brief.empty())
        app.window().showStatus(QString::fromStdString(channelPlace.brief));
    // The desktop's key is taken once the bar has been drawn: it is no part of the start.
    const std::unique_ptr<platform::desktop::GlobalHotkey> hotkey = platform::desktop::MakeSessionHotkey(
        platform::desktop::SessionEnvironment::current(),
        launcher::HotkeyOwnerFor(fs.prefix(), QCoreApplication::applicationFilePath()));
    launcher::HotkeyArming hotkeyArming(app, app.window(), *hotkey);
    launcher::AfterFirstPaint(app.window(), [&hotkeyArming] { hotkeyArming.armAndWatch(); });
    return qtApp.exec();
}

}  // namespace

int main(int argc, char** argv) {
    // The desktop's consent for this start, taken before Qt's plugins would spend it on their own.
    const platform::desktop::ActivationTokens startTokens = platform::desktop::ActivationTokens::takeFromEnvironment();
    const launcher::LaunchOptions options = launcher::ParseLaunchOptions(Program::Launcher, argc, argv);
    if (const std::optional<int> status = launcher::AnswerFromCommandLine(Program::Launcher, options))
        return EndWithoutWindow(*status, startTokens);

    // A prefix made now links c:\my documents to the user's own documents folder.
    platform::dosfs::DosFs fs(platform::dosfs::DosFs::defaultPrefix(), platform::dosfs::AttributeStore::Automatic,
                              platform::dosfs::NewPrefixDocuments::LinkToUsersDocuments);
    if (options.action == launcher::LaunchOptions::Action::SetKey)
        return EndWithoutWindow(SetKey(fs, options.key), startTokens);

    // One launcher per prefix: a later start shows the running one and ends, before Qt has
    // started in it or a display connection is opened.
    const platform::instance::ChannelPlace channelPlace =
        platform::instance::ChannelFor(QFile::encodeName(fs.prefix()).toStdString());
    const std::string& channel = channelPlace.name;
    const platform::instance::ChannelClaim claim =
        platform::instance::ClaimChannel(channel, startTokens);
    if (const std::optional<int> status = launcher::AnswerFromClaim(claim, channelPlace))
        return *status == 0 ? 0 : EndWithoutWindow(*status, startTokens);
    const platform::desktop::SessionEnvironment session = platform::desktop::SessionEnvironment::current();
    if (const std::optional<int> status = AnswerBeforeStarting(argc, argv, session)) {
        ::unlink(channel.c_str());
        return EndWithoutWindow(*status, startTokens);
    }

    platform::desktop::QtArguments qtArguments(argc, argv, session);
    platform::desktop::BufferIntegrationChoice bufferIntegration(qtArguments.argc(), qtArguments.argv());
    platform::desktop::DescriptorSafeDisplay descriptorSafeDisplay;
    // While Qt connects. The environment is not changed while it is read: the reader's
    // getenv would race with setenv and unsetenv.
    platform::ui::FontConfigurationPreload fontConfiguration;
    QApplication qtApp(qtArguments.argc(), qtArguments.argv());
    fontConfiguration.wait();
    descriptorSafeDisplay.connectionMade();
    bufferIntegration.qtHasStarted();
    platform::ui::ApplyClassicStyle(qtApp);
    platform::ui::InstallAccessibleControls();
    qtApp.setQuitOnLastWindowClosed(false);
    platform::desktop::TransientHints transientHints;

    return platform::desktop::DesktopSession::End(RunLauncher(qtApp, fs, channelPlace, claim.listener, startTokens));
}
