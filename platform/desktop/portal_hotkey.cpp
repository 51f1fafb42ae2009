#include "platform/desktop/portal_hotkey.h"

#include "platform/desktop/kde_shortcut_registry.h"
#include "platform/desktop/portal_request.h"
#include "platform/desktop/portal_trigger.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QList>
#include <QTimer>

#include <utility>

namespace platform::desktop {

namespace {

constexpr const char* ShortcutsInterface = "org.freedesktop.portal.GlobalShortcuts";
constexpr const char* SessionInterface = "org.freedesktop.portal.Session";
// Our shortcut's id is named for its key: KDE's 5.27 backend, tearing a closed session down
// after a new one has registered, would take the new registration along if it had the old id.
constexpr const char* ShortcutIdPrefix = "summon_";
constexpr const char* ShortcutDescription = "Show the Velmo Strell bar";
// The whole grab, from the first call to the last answer: long enough for a portal started
// for it on a loaded machine, and for a user answering a desktop's question about the key.
constexpr int GrabDeadlineMs = 60000;

// One shortcut as the portal takes it: (sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

}  // namespace

}  // namespace platform::desktop

Q_DECLARE_METATYPE(platform::desktop::PortalShortcut)

namespace platform::desktop {

namespace {

using PortalShortcuts = QList<PortalShortcut>;

QVariant ShortcutsArgument(const QString& id, const QString& trigger) {
    static const bool registered = [] {
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<PortalShortcuts>();
        return true;
    }();
    (void)registered;
    const PortalShortcuts shortcuts{{id,
                                     {{QStringLiteral("description"), QLatin1String(ShortcutDescription)},
                                      {QStringLiteral("preferred_trigger"), trigger}}}};
    return QVariant::fromValue(shortcuts);
}

// Whether the portal's results list our shortcut: a backend that takes the list from the
// session's options (KDE's 5.27) answers with what it registered.
bool ListsOurShortcut(const QVariantMap& results, const QString& id) {
    const QVariant shortcuts = results.value(QStringLiteral("shortcuts"));
    if (!shortcuts.canConvert<QDBusArgument>())
        return false;
    PortalShortcuts listed;
    shortcuts.value<QDBusArgument>() >> listed;
    for (const PortalShortcut& each : listed)
        if (each.id == id)
            return true;
    return false;
}

QString SessionPathOf(const QVariantMap& results) {
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    if (handle.canConvert<QDBusObjectPath>() && handle.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return handle.value<QDBusObjectPath>().path();
    return handle.toString();
}

// A portal token takes letters, digits and '_' only.
QString PortalToken(const QString& id) {
    QString token = id;
    for (QChar& c : token)
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            c = QLatin1Char('_');
    return token;
}

void CloseSession(QDBusConnection& bus, const QString& portal, const QString& path) {
    QDBusMessage close = QDBusMessage::createMethodCall(portal, path, QLatin1String(SessionInterface),
                                                        QStringLiteral("Close"));
    bus.send(close);
}

}  // namespace

PortalHotkey::PortalHotkey(const HotkeyOwner& owner, const QDBusConnection& bus) : PortalHotkey(owner) { bus_ = bus; }

PortalHotkey::PortalHotkey(const HotkeyOwner& owner)
    : sessionToken_(PortalToken(owner.id)), deadline_(new QTimer(this)) {
    // Qt finds a slot for a D-Bus signal only among the types it knows already.
    qRegisterMetaType<QDBusObjectPath>();
    deadline_->setSingleShot(true);
    deadline_->setInterval(GrabDeadlineMs);
    connect(deadline_, &QTimer::timeout, this, [this] {
        ++generation_;  // what comes later goes unheard, and a session made late is closed
        Tell(GrabOutcome::NotOffered);
    });
}

PortalHotkey::~PortalHotkey() {
    leftoverForgotten_ = true;  // a launcher that never asked the desktop has nothing to forget at exit
    release();
}

QDBusConnection& PortalHotkey::Bus() {
    if (!bus_)
        bus_ = QDBusConnection::sessionBus();
    return *bus_;
}

void PortalHotkey::grab(const KeyCombination& combination, PressHandler onPress, OutcomeHandler told) {
    const unsigned generation = ++generation_;
    EndSession();
    onPress_ = std::move(onPress);
    told_ = std::move(told);
    trigger_ = PortalTrigger(combination);
    shortcutId_ = PortalToken(QLatin1String(ShortcutIdPrefix) + trigger_);
    if (trigger_.isEmpty()) {
        Tell(GrabOutcome::NoSuchKey);
        return;
    }
    if (!Bus().isConnected()) {
        Tell(GrabOutcome::NotOffered);
        return;
    }
    deadline_->start();
    armed_ = true;
    leftoverForgotten_ = true;
    // What an earlier run registered goes first, so that the key the file names now is the one
    // registered: KDE keeps a shortcut's first key, whatever a later session prefers.
    FindKdeComponent(Bus(), sessionToken_, this, [this, generation](const QString& component) {
        if (generation != generation_)
            return;
        if (component.isEmpty()) {
            AskVersion(generation);
            return;
        }
        ForgetKdeShortcuts(Bus(), component, this, [this, generation] {
            if (generation == generation_)
                AskVersion(generation);
        });
    });
}

void PortalHotkey::release() {
    ++generation_;
    deadline_->stop();
    told_ = nullptr;
    onPress_ = nullptr;
    EndSession();
    // The first release also forgets what a run that ended without one left (a crash): a
    // launcher started with no key file holds no key.
    const bool armed = std::exchange(armed_, false);
    if (armed && !kdeComponent_.isEmpty()) {
        ForgetKdeShortcut(Bus(), kdeComponent_, shortcutId_);
    } else if (armed || !std::exchange(leftoverForgotten_, true)) {
        FindKdeComponent(Bus(), sessionToken_, this, [this](const QString& component) {
            if (!component.isEmpty())
                ForgetKdeShortcuts(Bus(), component, this, nullptr);
        });
    }
}

void PortalHotkey::AskVersion(unsigned generation) {
    QDBusMessage get = QDBusMessage::createMethodCall(QLatin1String(PortalService), QLatin1String(PortalPath),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << QLatin1String(ShortcutsInterface) << QStringLiteral("version");
    auto* watcher = new QDBusPendingCallWatcher(Bus().asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        if (generation != generation_)
            return;
        const QDBusMessage reply = call->reply();
        // No portal, or one without the interface: this desktop lends no key.
        if (reply.type() != QDBusMessage::ReplyMessage) {
            Tell(GrabOutcome::NotOffered);
            return;
        }
        portal_ = reply.service();
        CreateSession(generation);
    });
}

void PortalHotkey::CreateSession(unsigned generation) {
    // The session's path is known before the portal answers, and a press may come first: the
    // backend registers the key before it answers.
    sessionPath_ = QStringLiteral("%1/session/%2/%3")
                       .arg(QLatin1String(PortalPath), PortalSenderPart(Bus().baseService()), sessionToken_);
    ListenForPresses();
    // KDE's 5.27 backend registers the shortcuts it finds here, and only these.
    const QVariantMap options{{QStringLiteral("session_handle_token"), sessionToken_},
                              {QStringLiteral("shortcuts"), ShortcutsArgument(shortcutId_, trigger_)}};
    auto* request = new PortalRequest(Bus(), portal_, QLatin1String(ShortcutsInterface),
                                      QStringLiteral("CreateSession"), {options}, NextHandleToken(), this);
    connect(request, &PortalRequest::answered, this,
            [this, request, generation](uint response, const QVariantMap& results) {
                request->deleteLater();
                SessionMade(generation, response, results);
            });
    connect(request, &PortalRequest::failed, this, [this, request, generation] {
        request->deleteLater();
        if (generation == generation_)
            Tell(GrabOutcome::NotOffered);
    });
}

void PortalHotkey::SessionMade(unsigned generation, uint response, const QVariantMap& results) {
    const QString path = SessionPathOf(results);
    if (generation != generation_) {
        if (response == 0 && !path.isEmpty())
            CloseSession(Bus(), portal_, path);
        return;
    }
    if (response != 0 || path.isEmpty()) {
        StopListening();
        sessionPath_.clear();
        Tell(GrabOutcome::NotOffered);
        return;
    }
    sessionPath_ = path;
    // A backend that registered the list of the options says so in its answer; one that did
    // not takes it through BindShortcuts. Asking KDE's 5.27 to bind would open its settings.
    if (ListsOurShortcut(results, shortcutId_))
        CheckKey(generation);
    else
        BindShortcuts(generation);
}

void PortalHotkey::BindShortcuts(unsigned generation) {
    const QVariantList arguments{QVariant::fromValue(QDBusObjectPath(sessionPath_)), ShortcutsArgument(shortcutId_, trigger_),
                                 QString(), QVariantMap()};
    auto* request = new PortalRequest(Bus(), portal_, QLatin1String(ShortcutsInterface),
                                      QStringLiteral("BindShortcuts"), arguments, NextHandleToken(), this);
    connect(request, &PortalRequest::answered, this, [this, request, generation](uint response, const QVariantMap&) {
        request->deleteLater();
        if (generation != generation_)
            return;
        if (response == 0)
            CheckKey(generation);
        else
            Tell(GrabOutcome::NotOffered);
    });
    connect(request, &PortalRequest::failed, this, [this, request, generation] {
        request->deleteLater();
        if (generation == generation_)
            Tell(GrabOutcome::NotOffered);
    });
}

void PortalHotkey::CheckKey(unsigned generation) {
    // The portal's answer names the key asked for even when it was another's: only KDE's
    // register tells whether the shortcut has it. Elsewhere the portal's word is taken.
    FindKdeComponent(Bus(), sessionToken_, this, [this, generation](const QString& component) {
        if (generation != generation_)
            return;
        kdeComponent_ = component;
        if (component.isEmpty()) {
            Tell(GrabOutcome::Grabbed);
            return;
        }
        AskKdeShortcutKeys(Bus(), component, shortcutId_, this, [this, generation](KdeShortcutKeys keys) {
            if (generation == generation_)
                Tell(keys == KdeShortcutKeys::HoldsNone ? GrabOutcome::HeldElsewhere : GrabOutcome::Grabbed);
        });
    });
}

void PortalHotkey::Activated(const QDBusObjectPath& session, const QString& shortcut, qulonglong,
                             const QVariantMap& options) {
    if (message().service() != portal_ || session.path() != sessionPath_ || sessionPath_.isEmpty() ||
        shortcut != shortcutId_ || !onPress_)
        return;
    ActivationTokens tokens;
    tokens.wayland = options.value(QStringLiteral("activation_token")).toString().toStdString();
    onPress_(tokens);
}

void PortalHotkey::Tell(GrabOutcome outcome) {
    deadline_->stop();
    if (OutcomeHandler told = std::exchange(told_, nullptr))
        told(outcome);
}

void PortalHotkey::EndSession() {
    if (sessionPath_.isEmpty())
        return;
    StopListening();
    CloseSession(Bus(), portal_, std::exchange(sessionPath_, QString()));
}

void PortalHotkey::ListenForPresses() {
    if (!listening_)
        listening_ = Bus().connect(QString(), QLatin1String(PortalPath), QLatin1String(ShortcutsInterface),
                                   QStringLiteral("Activated"), this,
                                   SLOT(Activated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
}

void PortalHotkey::StopListening() {
    if (listening_)
        Bus().disconnect(QString(), QLatin1String(PortalPath), QLatin1String(ShortcutsInterface),
                         QStringLiteral("Activated"), this,
                         SLOT(Activated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    listening_ = false;
}

QString PortalHotkey::NextHandleToken() { return QStringLiteral("velmo_strell_%1").arg(++requests_); }

}  // namespace platform::desktop
