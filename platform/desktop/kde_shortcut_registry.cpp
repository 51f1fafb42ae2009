/*
 * Queries and edits kglobalaccel's register over D-Bus without blocking the event loop. Questions
 * about a component take two steps: getComponent turns its name into an object path, and the
 * object at that path is asked for its shortcuts. Removals go straight to the registry object with
 * the component's and the shortcut's names. Each awaited reply hangs on a context object, whose
 * end drops the callbacks still due. No call starts the service, and a failed query reaches the
 * callback as an empty or Unknown answer.
 */
#include "platform/desktop/kde_shortcut_registry.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QList>

namespace platform::desktop {

namespace {

constexpr const char* RegistryService = "org.kde.kglobalaccel";
constexpr const char* RegistryPath = "/kglobalaccel";
constexpr const char* RegistryInterface = "org.kde.KGlobalAccel";
constexpr const char* ComponentInterface = "org.kde.kglobalaccel.Component";

// Runs `then` with the call's reply once it comes, unless `context` is gone.
void OnReply(const QDBusPendingCall& call, QObject* context, std::function<void(const QDBusMessage&)> then) {
    // As a child of `context` the watcher is destroyed with it, so a late reply finds nobody to
    // call. Errors arrive through the same signal as answers, which is why the callbacks look at
    // the message type.
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [then = std::move(then)](QDBusPendingCallWatcher* finished) {
                         // Deleted later, not at once, because the watcher is still emitting the
                         // signal that runs this.
                         finished->deleteLater();
                         then(finished->reply());
                     });
}

// The keys of one shortcut among a component's a(ssssssaiai): its unique name first, its
// active keys seventh.
KdeShortcutKeys KeysOf(const QDBusArgument& infos, const QString& shortcut) {
    // Stays Unknown when no entry has the shortcut's name, which keeps "not registered" apart from
    // "registered without a key".
    KdeShortcutKeys found = KdeShortcutKeys::Unknown;
    infos.beginArray();
    while (!infos.atEnd()) {
        QString name, friendlyName, component, componentName, context, contextName;
        QList<int> keys, defaultKeys;
        infos.beginStructure();
        // The fields must be read in the order of the signature: six strings, then two lists of
        // integers. The whole structure is read even for other shortcuts, so that the cursor
        // stands at the next one.
        infos >> name >> friendlyName >> component >> componentName >> context >> contextName >> keys >> defaultKeys;
        infos.endStructure();
        if (name != shortcut)
            continue;
        // A zero is no key: a list of only 0 becomes empty and counts as HoldsNone, while 0 and 65
        // leave 65 and count as Holds.
        keys.removeAll(0);
        found = keys.isEmpty() ? KdeShortcutKeys::HoldsNone : KdeShortcutKeys::Holds;
    }
    infos.endArray();
    return found;
}

// The names of the component's shortcuts (none when there is no such component).
void AskKdeShortcutNames(QDBusConnection bus, const QString& component, QObject* context,
                         std::function<void(const QStringList&)> then) {
    QDBusMessage find = QDBusMessage::createMethodCall(QLatin1String(RegistryService), QLatin1String(RegistryPath),
                                                       QLatin1String(RegistryInterface),
                                                       QStringLiteral("getComponent"));
    find << component;
    find.setAutoStartService(false);
    // The raw `context` is used again for the second call. That holds because this callback runs
    // only while `context` lives.
    OnReply(bus.asyncCall(find), context, [bus, context, then](const QDBusMessage& found) {
        if (found.type() != QDBusMessage::ReplyMessage || found.arguments().isEmpty()) {
            then({});
            return;
        }
        // Sent to the object path from the first reply and to the component's interface, not the
        // registry's.
        QDBusMessage ask = QDBusMessage::createMethodCall(
            QLatin1String(RegistryService), found.arguments().constFirst().value<QDBusObjectPath>().path(),
            QLatin1String(ComponentInterface), QStringLiteral("shortcutNames"));
        ask.setAutoStartService(false);
        OnReply(bus.asyncCall(ask), context, [then](const QDBusMessage& names) {
            then(names.type() == QDBusMessage::ReplyMessage && !names.arguments().isEmpty()
                     ? names.arguments().constFirst().toStringList()
                     : QStringList());
        });
    });
}

}  // namespace

// Asks for all components and compares names here. `then` gets an empty string when the call fails
// as well as when nothing matches.
void FindKdeComponent(QDBusConnection bus, const QString& suffix, QObject* context,
                      std::function<void(const QString&)> then) {
    QDBusMessage list = QDBusMessage::createMethodCall(QLatin1String(RegistryService), QLatin1String(RegistryPath),
                                                       QLatin1String(RegistryInterface),
                                                       QStringLiteral("allMainComponents"));
    list.setAutoStartService(false);
    OnReply(bus.asyncCall(list), context, [suffix, then](const QDBusMessage& listed) {
        QString found;
        if (listed.type() == QDBusMessage::ReplyMessage && !listed.arguments().isEmpty()) {
            // aas: each component's unique name first.
            const QDBusArgument components = listed.arguments().constFirst().value<QDBusArgument>();
            components.beginArray();
            while (!components.atEnd()) {
                QStringList names;
                components >> names;
                // The list is tested for emptiness before its first name is read. The loop runs on
                // after a match, so with several matching components the last one is given.
                if (!names.isEmpty() && names.constFirst().endsWith(suffix))
                    found = names.constFirst();
            }
            components.endArray();
        }
        then(found);
    });
}

// Two round trips, either of which may fail; both failures are told as Unknown, so `then` hears of
// them too.
void AskKdeShortcutKeys(QDBusConnection bus, const QString& component, const QString& shortcut, QObject* context,
                        std::function<void(KdeShortcutKeys)> then) {
    QDBusMessage find = QDBusMessage::createMethodCall(QLatin1String(RegistryService), QLatin1String(RegistryPath),
                                                       QLatin1String(RegistryInterface),
                                                       QStringLiteral("getComponent"));
    find << component;
    find.setAutoStartService(false);
    OnReply(bus.asyncCall(find), context, [bus, shortcut, context, then](const QDBusMessage& found) {
        if (found.type() != QDBusMessage::ReplyMessage || found.arguments().isEmpty()) {
            then(KdeShortcutKeys::Unknown);
            return;
        }
        const QString path = found.arguments().constFirst().value<QDBusObjectPath>().path();
        QDBusMessage ask = QDBusMessage::createMethodCall(QLatin1String(RegistryService), path,
                                                          QLatin1String(ComponentInterface),
                                                          QStringLiteral("allShortcutInfos"));
        ask.setAutoStartService(false);
        OnReply(bus.asyncCall(ask), context, [shortcut, then](const QDBusMessage& infos) {
            if (infos.type() != QDBusMessage::ReplyMessage || infos.arguments().isEmpty()) {
                then(KdeShortcutKeys::Unknown);
                return;
            }
            // The array of structures arrives still marshalled, as a QDBusArgument, and KeysOf
            // takes it apart.
            then(KeysOf(infos.arguments().constFirst().value<QDBusArgument>(), shortcut));
        });
    });
}

// Only builds the message. The caller chooses between sending it and forgetting it, or sending it
// and watching for the answer.
QDBusMessage ForgetCall(const QString& component, const QString& shortcut) {
    QDBusMessage forget = QDBusMessage::createMethodCall(QLatin1String(RegistryService), QLatin1String(RegistryPath),
                                                         QLatin1String(RegistryInterface),
                                                         QStringLiteral("unregister"));
    forget << component << shortcut;
    // Not started for this: a desktop without kglobalaccel has nothing of ours to forget.
    forget.setAutoStartService(false);
    return forget;
}

void ForgetKdeShortcut(QDBusConnection bus, const QString& component, const QString& shortcut) {
    // send() only queues the message: nothing here learns whether the shortcut existed or was
    // removed.
    bus.send(ForgetCall(component, shortcut));
}

void ForgetKdeShortcuts(QDBusConnection bus, const QString& component, QObject* context, std::function<void()> then) {
    // All names but the last are sent without a watcher. With a, b and c, the loop sends a and b,
    // and c is left for the code below; with a single name the loop does not run at all.
    AskKdeShortcutNames(bus, component, context, [bus, component, context, then](const QStringList& names) mutable {
        // kglobalaccel answers its callers in turn: the last answer comes after every removal.
        for (qsizetype i = 0; i + 1 < names.size(); ++i)
            bus.send(ForgetCall(component, names.at(i)));
        // No names also means that the component is unknown or the service did not answer. There
        // is nothing to wait for then, so `then` runs right away.
        if (names.isEmpty()) {
            if (then)
                then();
            return;
        }
        // Without a callback nobody needs the last answer, and the last removal goes out like the
        // others. Testing here also keeps an empty std::function from being called, which would
        // throw.
        if (!then) {
            bus.send(ForgetCall(component, names.constLast()));
            return;
        }
        // The content of the answer is ignored: its arrival alone is the sign to go on, so an
        // error reply runs `then` as well.
        OnReply(bus.asyncCall(ForgetCall(component, names.constLast())), context,
                [then](const QDBusMessage&) { then(); });
    });
}

}  // namespace platform::desktop
