/*
 * Reads the hotkey text from the install directory, parses it and asks the desktop to grab the
 * combination, with SummonLauncher as the callback. An empty setting ends the work silently, while
 * a text that does not parse and two of the grab outcomes are shown in the status line.
 */
#include "launcher/window/hotkey_arming.h"

#include "launcher/app/services.h"
#include "launcher/settings/hotkey_setting.h"
#include "launcher/window/launcher_window.h"
#include "launcher/window/summon.h"
#include "platform/desktop/global_hotkey.h"

namespace launcher {

using platform::desktop::GrabOutcome;

void ArmHotkey(Services& services, LauncherWindow& window, platform::desktop::GlobalHotkey& hotkey) {
    EnterInstallDir(services);
    const QString text = ReadHotkeySetting(services.fs());
    if (text.isEmpty())
        return;
    const auto combination = platform::desktop::ParseKeyCombination(text);
    if (!combination) {
        window.ShowStatus(QStringLiteral("The hotkey in hotkey.vlm is not understood."));
        return;
    }
    // The callback holds the window by reference, so the window must outlive the grab.
    switch (hotkey.grab(*combination, [&window] { SummonLauncher(window); })) {
    case GrabOutcome::HeldElsewhere:
        window.ShowStatus(QStringLiteral("The hotkey is in use by another program."));
        break;
    case GrabOutcome::NoSuchKey:
        window.ShowStatus(QStringLiteral("The hotkey's key is not on this keyboard."));
        break;
    case GrabOutcome::Grabbed:
    case GrabOutcome::Unavailable:
        break;
    }
}

}  // namespace launcher
