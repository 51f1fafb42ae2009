#pragma once
// KDE's register of global shortcuts (kglobalaccel), which keeps what the portal registers for
// us: it alone tells whether our shortcut got its key, and it forgets a shortcut we gave up.

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>

namespace platform::desktop {

enum class KdeShortcutKeys {
    Unknown,    // no kglobalaccel, or it has no such shortcut
    Holds,      // the shortcut has its key
    HoldsNone,  // it has none: the key was another's when it was registered
};

// Finds the component whose name ends with `suffix` (the portal names one for the session's
// token, after the program's app ID when it has one); `then` gets its name, or nothing.
void FindKdeComponent(QDBusConnection bus, const QString& suffix, QObject* context,
                      std::function<void(const QString&)> then);

// Asks for the keys of the component's shortcut; `then` runs on the event loop with the
// answer, unless `context` is gone.
void AskKdeShortcutKeys(QDBusConnection bus, const QString& component, const QString& shortcut, QObject* context,
                        std::function<void(KdeShortcutKeys)> then);

// Removes the component's shortcut, key and all, without waiting for an answer.
void ForgetKdeShortcut(QDBusConnection bus, const QString& component, const QString& shortcut);

// Removes every shortcut of the component; `then` (when given) runs once kglobalaccel has done
// so, or found nothing to do, unless `context` is gone.
void ForgetKdeShortcuts(QDBusConnection bus, const QString& component, QObject* context, std::function<void()> then);

}  // namespace platform::desktop
