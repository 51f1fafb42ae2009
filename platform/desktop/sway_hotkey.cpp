#include "platform/desktop/sway_hotkey.h"

#include "platform/desktop/keyboard_keymap.h"
#include "platform/desktop/sway_config_files.h"
#include "platform/desktop/sway_ipc.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <memory>
#include <utility>

namespace platform::desktop {

namespace {

const QStringList HeardEvents = {QStringLiteral("binding"), QStringLiteral("workspace")};

}  // namespace

SwayHotkey::SwayHotkey(const HotkeyOwner& owner)
    : SwayHotkey(owner, SwayIpc::session(), qEnvironmentVariable("SWAYSOCK"), SwayIncludedFilesOnDisk) {}

SwayHotkey::SwayHotkey(const HotkeyOwner& owner, SwayIpc* sway, QString socketPath, SwayIncludedFiles included)
    : owner_(owner), sway_(sway), socketPath_(std::move(socketPath)), included_(std::move(included)) {}

// The event loop has ended: an unbind sent on the session's connection now could be dropped
// unread by sway when the process ends at once (native Wayland ends with _exit).
SwayHotkey::~SwayHotkey() {
    if (!bound_.isEmpty())
        RunSwayCommandBeforeExit(socketPath_, QStringLiteral("unbindsym ") + bound_);
    if (sway_ && listening_)
        sway_->unsubscribe(HeardEvents);
}

QString SwayHotkey::pressCommand() const { return QStringLiteral("nop ") + owner_.id; }

void SwayHotkey::grab(const KeyCombination& combination, PressHandler onPress, OutcomeHandler told) {
    release();
    if (!sway_) {
        told(GrabOutcome::Unavailable);
        return;
    }
    wanted_ = combination;
    onPress_ = std::move(onPress);
    Listen();
    Bind(attempt_, std::move(told));
}

// Only our own binding goes: one of the user's, on a combination we never bound, stays.
void SwayHotkey::release() {
    ++attempt_;
    wanted_.reset();
    onPress_ = nullptr;
    if (sway_ && !bound_.isEmpty())
        sway_->runCommand(QStringLiteral("unbindsym ") + std::exchange(bound_, QString()), {});
}

void SwayHotkey::Listen() {
    if (listening_)
        return;
    listening_ = true;
    connect(sway_, &SwayIpc::eventArrived, this, &SwayHotkey::Heard);
    sway_->subscribe(HeardEvents);
}

// The config sway loaded is read first (where its file is, then its text): a combination it
// binds is the user's.
void SwayHotkey::Bind(unsigned attempt, OutcomeHandler told) {
    auto path = std::make_shared<QString>();
    sway_->ask(sway_message::GetVersion, {}, [path](std::optional<QJsonDocument> answer) {
        if (answer)
            *path = answer->object().value(QLatin1String("loaded_config_file_name")).toString();
    });
    sway_->ask(sway_message::GetConfig, {},
               [self = QPointer(this), attempt, path, told = std::move(told)](std::optional<QJsonDocument> answer) {
                   if (!self || attempt != self->attempt_ || !self->wanted_)
                       return;
                   const GrabOutcome outcome =
                       answer ? self->OutcomeFor(SwayMainConfig(answer->object().value(QLatin1String("config")).toString(), *path))
                              : GrabOutcome::Unavailable;
                   if (outcome != GrabOutcome::Grabbed) {
                       if (told)
                           told(outcome);
                       return;
                   }
                   // Set now: an unbind sent after this reaches sway after the bind.
                   const QString combination = SwayCombinationText(*self->wanted_);
                   self->bound_ = combination;
                   self->sway_->runCommand(
                       QStringLiteral("bindsym %1 %2").arg(combination, self->pressCommand()),
                       [self, attempt, combination, told](bool ran) {
                           if (self)
                               self->Bound(attempt, combination, ran, told);
                       });
               });
}

void SwayHotkey::Bound(unsigned attempt, const QString& combination, bool ran, const OutcomeHandler& told) {
    if (attempt != attempt_)
        return;
    if (!ran && bound_ == combination)
        bound_.clear();
    if (told)
        told(ran ? GrabOutcome::Grabbed : GrabOutcome::Unavailable);
}

GrabOutcome SwayHotkey::OutcomeFor(const SwayConfigFile& loadedConfig) const {
    const SwayConfigKeys keys = ReadSwayConfigKeys(loadedConfig, included_);
    for (const KeyCombination& bound : keys.bound)
        if (SameKeyPress(bound, *wanted_))
            return GrabOutcome::HeldElsewhere;
    if (!KeymapGivesKeysym(keys.keyboard, wanted_->keysym))
        return GrabOutcome::NoSuchKey;
    return GrabOutcome::Grabbed;
}

void SwayHotkey::Heard(std::uint32_t type, const QJsonObject& event) {
    if (!wanted_)
        return;
    const QString change = event.value(QLatin1String("change")).toString();
    if (type == sway_event::Binding && change == QLatin1String("run") &&
        event.value(QLatin1String("binding")).toObject().value(QLatin1String("command")).toString() == pressCommand()) {
        ActivationTokens tokens;
        tokens.ownBinding = true;
        if (onPress_)
            onPress_(tokens);
    } else if (type == sway_event::Workspace && change == QLatin1String("reload")) {
        // sway has dropped our binding with the old config; the new one may bind the key itself.
        bound_.clear();
        Bind(++attempt_, {});
    }
}

}  // namespace platform::desktop
