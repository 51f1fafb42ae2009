#pragma once
// The global key through the GlobalShortcuts portal (KDE Plasma on Wayland): a session of the
// portal's that holds one shortcut, the summon, and whose Activated signal is the press.

#include "platform/desktop/global_hotkey.h"
#include "platform/desktop/hotkey_owner.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

class QDBusObjectPath;
class QTimer;

namespace platform::desktop {

class PortalHotkey : public QObject, public GlobalHotkey, protected QDBusContext {
    Q_OBJECT
public:
    // On the session bus, connected at the first grab (after the bar's first paint), or on
    // the bus given.
    explicit PortalHotkey(const HotkeyOwner& owner);
    PortalHotkey(const HotkeyOwner& owner, const QDBusConnection& bus);
    ~PortalHotkey() override;

    void grab(const KeyCombination& combination, PressHandler onPress, OutcomeHandler told) override;
    void release() override;

private slots:
    void Activated(const QDBusObjectPath& session, const QString& shortcut, qulonglong timestamp,
                   const QVariantMap& options);

private:
    void AskVersion(unsigned generation);
    void CreateSession(unsigned generation);
    void SessionMade(unsigned generation, uint response, const QVariantMap& results);
    void BindShortcuts(unsigned generation);
    void CheckKey(unsigned generation);
    void Tell(GrabOutcome outcome);
    void EndSession();
    void ListenForPresses();
    void StopListening();
    QString NextHandleToken();

    QDBusConnection& Bus();

    std::optional<QDBusConnection> bus_;
    QString sessionToken_;  // the owner's id as a portal token: names our session and, in KDE, our component
    QString trigger_;
    QString shortcutId_;
    PressHandler onPress_;
    OutcomeHandler told_;
    unsigned generation_ = 0;  // an answer to an earlier grab, or to one given up, goes unheard
    unsigned requests_ = 0;
    bool armed_ = false;   // something of ours may be registered
    bool leftoverForgotten_ = false;
    bool listening_ = false;  // to the portal's Activated signal
    QString portal_;       // the portal's unique bus name, the only sender heard
    QString sessionPath_;  // our session, while it is open
    QString kdeComponent_;  // where kglobalaccel keeps our shortcut, once found
    QTimer* deadline_;
};

}  // namespace platform::desktop
