#include "platform/instance/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace platform::instance {

namespace {

constexpr QByteArrayView ShowRequest = "show\n";
constexpr QByteArrayView ShownAnswer = "shown\n";
constexpr int ConnectTimeoutMs = 2000;
// How long a later start waits for the running instance to answer (it may be busy a moment).
constexpr int AnswerTimeoutMs = 10000;
// Two starts at once wait for each other this long at most; a start is never blocked.
constexpr int LockTimeoutMs = 10000;

QString canonicalKey(const QString& keyPath) {
    const QFileInfo info(keyPath);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// The user's own folder for sockets (Qt makes a private one when the session names none).
QString runtimeFolder() {
    static const QString folder = [] {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        return runtime.isEmpty() ? QDir::tempPath() : runtime;
    }();
    return folder;
}

}  // namespace

QString ChannelName(const QString& keyPath) {
    const QByteArray digest =
        QCryptographicHash::hash(canonicalKey(keyPath).toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return runtimeFolder() + QStringLiteral("/velmo-strell-") + QString::fromLatin1(digest);
}

SingleInstance::SingleInstance(const QString& keyPath, QObject* parent)
    : QObject(parent), name_(ChannelName(keyPath)), server_(this) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection())
            Answer(socket);
    });
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::Claim() {
    // Between "nobody answers" and "listening" no other start may look, or two would listen.
    QLockFile lock(name_ + QStringLiteral(".lock"));
    lock.tryLock(LockTimeoutMs);

    QLocalSocket socket;
    socket.connectToServer(name_);
    if (socket.waitForConnected(ConnectTimeoutMs)) {
        lock.unlock();
        return HandOver(socket);
    }
    Listen();
    return Role::First;
}

SingleInstance::Role SingleInstance::HandOver(QLocalSocket& socket) {
    socket.write(ShowRequest.data(), ShowRequest.size());
    if (!socket.waitForBytesWritten(ConnectTimeoutMs))
        return Role::Unanswered;
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(AnswerTimeoutMs))
        answer += socket.readAll();
    return answer == ShownAnswer ? Role::HandedOver : Role::Unanswered;
}

void SingleInstance::Listen() {
    // Nobody answered, so a socket file there is one a killed instance left.
    QLocalServer::removeServer(name_);
    server_.listen(name_);
}

void SingleInstance::Answer(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine())
            return;
        if (socket->readLine() == ShowRequest) {
            emit showRequested();
            socket->write(ShownAnswer.data(), ShownAnswer.size());
        }
        socket->disconnectFromServer();
    });
}

}  // namespace platform::instance
