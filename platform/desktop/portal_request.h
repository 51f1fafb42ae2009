#pragma once
// One call to an xdg-desktop-portal method that answers later, through a Request object's
// Response signal: the request's path is known before the call (the handle token's path
// convention), so that the answer cannot come before anybody listens.

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace platform::desktop {

inline constexpr const char* PortalService = "org.freedesktop.portal.Desktop";
inline constexpr const char* PortalPath = "/org/freedesktop/portal/desktop";

// The part of a portal object's path that names the caller: ":1.42" gives "1_42".
QString PortalSenderPart(const QString& uniqueName);

class PortalRequest : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    // Calls the method with the arguments; the last one is the options, into which the handle
    // token goes. Only the portal's own answer counts: `portal` is its unique bus name.
    // Exactly one of answered and failed is emitted, on the event loop.
    PortalRequest(QDBusConnection bus, const QString& portal, const QString& interface, const QString& method,
                  QVariantList arguments, const QString& handleToken, QObject* parent);

signals:
    // The portal's answer: 0 granted, 1 cancelled by the user, 2 ended otherwise.
    void answered(uint response, const QVariantMap& results);
    // The call itself failed: no portal, or it has no such interface or method.
    void failed(const QString& error);

private slots:
    void Response(uint response, const QVariantMap& results);

private:
    void Listen(const QString& path);
    void Called(const QString& path);

    QDBusConnection bus_;
    QString portal_;
    QString requestPath_;
    bool done_ = false;
};

}  // namespace platform::desktop
