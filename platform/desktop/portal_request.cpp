/*
 * Makes one portal call and turns its two-stage answer into a single signal. The constructor
 * predicts the request path from the bus name and handle token, subscribes to it, and then sends
 * the call. The method's reply only corrects that path or reports an error, while the Response
 * signal brings the result. Both handlers share done_, so whichever finishes the request first
 * silences the other.
 */
#include "platform/desktop/portal_request.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace platform::desktop {

namespace {

constexpr const char* RequestInterface = "org.freedesktop.portal.Request";

}  // namespace

QString PortalSenderPart(const QString& uniqueName) {
    QString part = uniqueName.startsWith(QLatin1Char(':')) ? uniqueName.mid(1) : uniqueName;
    return part.replace(QLatin1Char('.'), QLatin1Char('_'));
}

PortalRequest::PortalRequest(QDBusConnection bus, const QString& portal, const QString& interface,
                             const QString& method, QVariantList arguments, const QString& handleToken,
                             QObject* parent)
    : QObject(parent), bus_(std::move(bus)), portal_(portal) {
    Listen(QStringLiteral("%1/request/%2/%3")
               .arg(QLatin1String(PortalPath), PortalSenderPart(bus_.baseService()), handleToken));
    // The token has to travel inside the options map, so the last argument is taken off, extended
    // and put back. With no arguments at all, a fresh map becomes the only one.
    QVariantMap options = arguments.isEmpty() ? QVariantMap() : arguments.takeLast().toMap();
    options.insert(QStringLiteral("handle_token"), handleToken);
    arguments.append(options);
    QDBusMessage call = QDBusMessage::createMethodCall(portal_, QLatin1String(PortalPath),
                                                       interface, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *call;
        // Response may be handled before the method's reply; the request is then finished, and the
        // late reply must not emit a second signal.
        if (done_)
            return;
        if (reply.isError()) {
            done_ = true;
            emit failed(reply.error().message());
            return;
        }
        Called(reply.value().path());
    });
}

void PortalRequest::Listen(const QString& path) {
    // Empty only on the first call. After that the old path is dropped first, so one path at a
    // time is heard.
    if (!requestPath_.isEmpty())
        bus_.disconnect(QString(), requestPath_, QLatin1String(RequestInterface),
                        QStringLiteral("Response"), this, SLOT(Response(uint, QVariantMap)));
    requestPath_ = path;
    // Heard from any sender, and the sender checked: naming the service here would make Qt
    // look its owner up with a call that blocks.
    bus_.connect(QString(), requestPath_, QLatin1String(RequestInterface),
                 QStringLiteral("Response"), this, SLOT(Response(uint, QVariantMap)));
}

void PortalRequest::Called(const QString& path) {
    // A portal older than the path convention names the request only in its reply.
    if (path != requestPath_)
        Listen(path);
}

void PortalRequest::Response(uint response, const QVariantMap& results) {
    if (done_ || message().service() != portal_)
        return;
    done_ = true;
    emit answered(response, results);
}

}  // namespace platform::desktop
