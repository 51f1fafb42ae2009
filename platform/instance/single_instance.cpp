#include "platform/instance/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::instance {

namespace {

constexpr QByteArrayView ShowRequest = "show\n";
constexpr QByteArrayView ShownAnswer = "shown\n";
constexpr int ConnectTimeoutMs = 2000;
// How long a later start waits for the running instance to answer (it may be busy a moment).
constexpr int AnswerTimeoutMs = 10000;
// Two starts at once wait for each other this long at most; a start is never blocked.
constexpr int LockTimeoutMs = 10000;
// A request is one short line; a peer that sends more is not one of ours.
constexpr qsizetype LongestRequest = 64;

using Clock = std::chrono::steady_clock;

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

// A closed descriptor at the end of a scope, unless released.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

std::optional<sockaddr_un> addressOf(const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return address;
}

int newSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

int millisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits until the descriptor is ready for `events`, at most until the deadline.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd ready{fd, events, 0};
        const int got = ::poll(&ready, 1, millisecondsLeft(deadline));
        if (got > 0)
            return true;
        if (got == 0 || errno != EINTR)
            return false;
    }
}

bool connectTo(int fd, const sockaddr_un& address) {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return true;
    if (errno != EAGAIN && errno != EINPROGRESS)
        return false;  // nobody listens there
    // The running instance's queue of starts is full for a moment.
    if (!waitFor(fd, POLLOUT, Clock::now() + std::chrono::milliseconds(ConnectTimeoutMs)))
        return false;
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool sendAll(int fd, QByteArrayView bytes, Clock::time_point deadline) {
    while (!bytes.isEmpty()) {
        const ssize_t sent = ::send(fd, bytes.data(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes = bytes.sliced(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && errno == EAGAIN && waitFor(fd, POLLOUT, deadline))
            continue;
        return false;
    }
    return true;
}

// One line from the peer, up to its newline; what came before the peer ended or time ran out.
QByteArray receiveLine(int fd, Clock::time_point deadline) {
    QByteArray line;
    while (!line.endsWith('\n') && line.size() <= LongestRequest) {
        char chunk[LongestRequest];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got > 0) {
            line.append(chunk, got);
            continue;
        }
        if (got == 0 || (errno != EINTR && errno != EAGAIN) || (errno == EAGAIN && !waitFor(fd, POLLIN, deadline)))
            break;
    }
    return line;
}

// Only the user's own programs may ask the running instance anything.
bool sameUser(int fd) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::geteuid();
}

// One later start that asks: its request is read as it arrives, answered once, and the
// connection closed.
class Request : public QObject {
public:
    Request(int fd, SingleInstance& instance, void (SingleInstance::*shown)())
        : QObject(&instance), fd_(fd), notifier_(fd, QSocketNotifier::Read, this) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this, &instance, shown] { Read(instance, shown); });
    }
    ~Request() override { ::close(fd_); }

private:
    void Read(SingleInstance& instance, void (SingleInstance::*shown)()) {
        char chunk[LongestRequest];
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (got > 0)
            line_.append(chunk, got);
        if (got > 0 && !line_.contains('\n') && line_.size() <= LongestRequest)
            return;
        notifier_.setEnabled(false);
        if (line_ == ShowRequest) {
            (instance.*shown)();
            sendAll(fd_, ShownAnswer, Clock::now() + std::chrono::milliseconds(ConnectTimeoutMs));
        }
        deleteLater();
    }

    int fd_;
    QSocketNotifier notifier_;
    QByteArray line_;
};

}  // namespace

QString ChannelName(const QString& keyPath) {
    const QByteArray digest =
        QCryptographicHash::hash(canonicalKey(keyPath).toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return runtimeFolder() + QStringLiteral("/velmo-strell-") + QString::fromLatin1(digest);
}

SingleInstance::SingleInstance(const QString& keyPath, QObject* parent)
    : QObject(parent), name_(ChannelName(keyPath)) {}

SingleInstance::~SingleInstance() {
    if (listener_ < 0)
        return;
    delete listenerNotifier_;
    ::close(listener_);
    QFile::remove(name_);
}

SingleInstance::Role SingleInstance::Claim() {
    // Between "nobody answers" and "listening" no other start may look, or two would listen.
    QLockFile lock(name_ + QStringLiteral(".lock"));
    lock.tryLock(LockTimeoutMs);

    const std::optional<sockaddr_un> address = addressOf(name_);
    Descriptor socket(newSocket());
    if (address && socket.get() >= 0 && connectTo(socket.get(), *address)) {
        lock.unlock();
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(AnswerTimeoutMs);
        if (!sendAll(socket.get(), ShowRequest, deadline))
            return Role::Unanswered;
        return receiveLine(socket.get(), deadline) == ShownAnswer ? Role::HandedOver : Role::Unanswered;
    }
    Listen();
    return Role::First;
}

void SingleInstance::Listen() {
    const std::optional<sockaddr_un> address = addressOf(name_);
    Descriptor socket(newSocket());
    if (!address || socket.get() < 0)
        return;
    // Nobody answered, so a socket file there is one a killed instance left.
    ::unlink(address->sun_path);
    if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return;
    if (::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket.get(), 16) != 0) {
        ::unlink(address->sun_path);
        return;
    }
    listener_ = socket.release();
    listenerNotifier_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    connect(listenerNotifier_, &QSocketNotifier::activated, this, &SingleInstance::AcceptPending);
}

void SingleInstance::AcceptPending() {
    for (;;) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;  // none left
        }
        if (!sameUser(fd)) {
            ::close(fd);
            continue;
        }
        new Request(fd, *this, &SingleInstance::showRequested);
    }
}

}  // namespace platform::instance
