#pragma once
// The global key on sway: a binding made at run time through sway's IPC, whose command is a
// `nop` carrying the owner's id, so that sway's binding event tells the program of each press.
// Nothing goes into the user's config. sway drops run-time bindings when it reloads its config:
// the binding is made again then. A combination the config binds is the user's and is left
// alone; sway 1.7 tells no other program's run-time bindings.

#include "platform/desktop/global_hotkey.h"
#include "platform/desktop/hotkey_owner.h"
#include "platform/desktop/sway_config.h"

#include <QObject>
#include <QString>

#include <optional>

namespace platform::desktop {

class SwayIpc;

class SwayHotkey : public QObject, public GlobalHotkey {
public:
    // On the session's client by default; the files the config includes from disk.
    explicit SwayHotkey(const HotkeyOwner& owner);
    SwayHotkey(const HotkeyOwner& owner, SwayIpc* sway, QString socketPath, SwayIncludedFiles included);
    // Takes the binding back before the process ends (see RunSwayCommandBeforeExit).
    ~SwayHotkey() override;

    void grab(const KeyCombination& combination, PressHandler onPress, OutcomeHandler told) override;
    void release() override;

    // sway's command for a press of the binding.
    QString pressCommand() const;

private:
    void Bind(unsigned attempt, OutcomeHandler told);
    void Bound(unsigned attempt, const QString& combination, bool ran, const OutcomeHandler& told);
    GrabOutcome OutcomeFor(const SwayConfigFile& loadedConfig) const;
    void Heard(std::uint32_t type, const QJsonObject& event);
    void Listen();

    HotkeyOwner owner_;
    SwayIpc* sway_;
    QString socketPath_;
    SwayIncludedFiles included_;
    bool listening_ = false;
    std::optional<KeyCombination> wanted_;
    PressHandler onPress_;
    QString bound_;          // the combination of our binding in sway, as bindsym got it
    unsigned attempt_ = 0;   // an answer to an earlier grab or bind is not acted on
};

}  // namespace platform::desktop
