#pragma once
// The launcher's global hotkey, set by hotkey.vlm of the install directory and taken again
// whenever the file changes.

#include "platform/desktop/global_hotkey.h"

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

namespace launcher {

class Services;
class LauncherWindow;

// Takes the combination hotkey.vlm names, so that pressing it in any program summons the bar.
// A combination that cannot be taken is reported once in the status line and the launcher
// works on without it; where the desktop lends no key, the status line says how to bind one;
// with no desktop at all, nothing is said.
class HotkeyArming : public QObject {
public:
    HotkeyArming(Services& services, LauncherWindow& window, platform::desktop::GlobalHotkey& hotkey);
    ~HotkeyArming() override;

    // Reads hotkey.vlm and takes what it names, unless it names what is already taken; no
    // file, or an empty one, gives the key up.
    void arm();
    // Arms now, and again each time hotkey.vlm is written, made or removed.
    void armAndWatch();

private:
    void Told(unsigned generation, platform::desktop::GrabOutcome outcome);
    void WatchInstallFolder();

    Services& services_;
    LauncherWindow& window_;
    platform::desktop::GlobalHotkey& hotkey_;
    QString armedText_;
    bool armedOnce_ = false;
    unsigned generation_ = 0;  // a desktop's late answer to an earlier grab is not reported
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* settle_ = nullptr;
};

}  // namespace launcher
