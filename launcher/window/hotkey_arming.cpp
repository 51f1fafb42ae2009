/*
 * Keeps the global hotkey in step with the text of hotkey.vlm. Changes to the file or its folder
 * start one timer, whose timeout calls arm; arm compares the text with the last one read, then
 * releases the key or asks for a new grab. The answer comes back through Told, matched to its grab
 * by generation number, and failures go to the status line.
 */
#include "launcher/window/hotkey_arming.h"

#include "launcher/app/services.h"
#include "launcher/settings/hotkey_setting.h"
#include "launcher/stores/install_folder.h"
#include "launcher/window/launcher_window.h"
#include "launcher/window/summon.h"

#include <QFileSystemWatcher>
#include <QTimer>

namespace launcher {

using platform::desktop::GrabOutcome;

namespace {

// An editor writes a file in several steps (a temporary file renamed over it, or truncate
// then write): the change is read once they are over.
constexpr int SettleMs = 100;

QString HotkeyFilePath(Services& services) {
    const InstallFolder folder = InstallFolderOf(services);
    return folder.fs.toHost(folder.dir + QStringLiteral("\\hotkey.vlm"));
}

}  // namespace

HotkeyArming::HotkeyArming(Services& services, LauncherWindow& window, platform::desktop::GlobalHotkey& hotkey)
    : services_(services), window_(window), hotkey_(hotkey) {}

HotkeyArming::~HotkeyArming() = default;

void HotkeyArming::arm() {
    EnterInstallDir(services_);
    const QString text = ReadHotkeySetting(services_.fs());
    // armedText_ starts out empty, so without armedOnce_ a first reading of an empty setting would
    // pass for unchanged and skip the release. Text that was refused is not tried or reported
    // again until it changes.
    if (armedOnce_ && text == armedText_)
        return;
    armedOnce_ = true;
    armedText_ = text;
    // Counted up before the release paths as well, so an answer still due for the earlier grab is
    // dropped even when no new grab follows.
    const unsigned generation = ++generation_;
    if (text.isEmpty()) {
        hotkey_.release();
        return;
    }
    const auto combination = platform::desktop::ParseKeyCombination(text);
    if (!combination) {
        hotkey_.release();
        window_.showStatus(QStringLiteral("The hotkey in hotkey.vlm is not understood."));
        return;
    }
    LauncherWindow* window = &window_;
    hotkey_.grab(
        *combination, [window](const platform::desktop::ActivationTokens& tokens) { SummonLauncher(*window, tokens); },
        [this, generation](GrabOutcome outcome) { Told(generation, outcome); });
}

void HotkeyArming::Told(unsigned generation, GrabOutcome outcome) {
    // If grab 1 is unanswered when a change starts grab 2, the answer carrying 1 no longer equals
    // generation_ and is ignored.
    if (generation != generation_)
        return;
    switch (outcome) {
    case GrabOutcome::HeldElsewhere:
        window_.showStatus(QStringLiteral("The hotkey is in use by another program."));
        break;
    case GrabOutcome::NoSuchKey:
        window_.showStatus(QStringLiteral("The hotkey's key is not on this keyboard."));
        break;
    case GrabOutcome::NotOffered:
        window_.showStatus(
            QStringLiteral("This desktop takes no hotkey from programs: bind velmo-strell --show in its settings."));
        break;
    case GrabOutcome::Grabbed:
    case GrabOutcome::Unavailable:
        break;
    }
}

void HotkeyArming::armAndWatch() {
    arm();
    WatchInstallFolder();
}

void HotkeyArming::WatchInstallFolder() {
    // A second call would otherwise add another watcher and timer.
    if (watcher_)
        return;
    const QString file = HotkeyFilePath(services_);
    watcher_ = new QFileSystemWatcher(this);
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(SettleMs);
    connect(settle_, &QTimer::timeout, this, [this, file] {
        // A file replaced by a rename is a new file to watch.
        if (!watcher_->files().contains(file))
            watcher_->addPath(file);
        // Read after the file is watched again, so that a later write starts the timer anew.
        arm();
    });
    // The folder tells of the file made or removed, the file of its writes.
    watcher_->addPath(file.section(QLatin1Char('/'), 0, -2));
    // With no file yet this watches nothing; the folder's signal leads to the timeout that adds
    // it.
    watcher_->addPath(file);
    // Starting a running timer restarts it: changes at 0, 40 and 80 ms give one reading at about
    // 180 ms.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::fileChanged, settle_, qOverload<>(&QTimer::start));
}

}  // namespace launcher
