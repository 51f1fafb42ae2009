#include "platform/desktop/sway_ipc.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::desktop {

namespace {

using Clock = std::chrono::steady_clock;

QString SwaySocketPath() { return qEnvironmentVariable("SWAYSOCK"); }

// A connected socket that never blocks, or -1. A local socket connects at once or refuses.
int ConnectTo(const QByteArray& path) {
    sockaddr_un address{};
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool AllSucceeded(const std::optional<QJsonDocument>& answer) {
    // sway answers commands with one result per command run.
    if (!answer || !answer->isArray() || answer->array().isEmpty())
        return false;
    for (const QJsonValue result : answer->array())
        if (!result.toObject().value(QLatin1String("success")).toBool())
            return false;
    return true;
}

}  // namespace

bool SwayIpcNamed() { return !SwaySocketPath().isEmpty(); }

SwayIpc* SwayIpc::session() {
    static QPointer<SwayIpc> client;
    if (!client && SwayIpcNamed() && QCoreApplication::instance())
        client = new SwayIpc(SwaySocketPath(), DefaultPatience, QCoreApplication::instance());
    return client;
}

SwayIpc::SwayIpc(const QString& socketPath, std::chrono::milliseconds patience, QObject* parent)
    : QObject(parent), path_(socketPath), patience_(patience), deadline_(new QTimer(this)) {
    deadline_->setSingleShot(true);
    connect(deadline_, &QTimer::timeout, this, [this] {
        if (!questions_.empty() && questions_.front().deadline <= Clock::now())
            Drop();
        else
            ArmDeadline();
    });
}

// Whoever still waits hears that no answer comes.
SwayIpc::~SwayIpc() { Drop(); }

void SwayIpc::ask(std::uint32_t type, const QByteArray& payload, Answer answer) {
    const bool fresh = fd_ < 0;
    if (!EnsureConnected()) {
        // Answered from the event loop, as sway's answer would be: the caller's state is set up.
        QTimer::singleShot(0, this, [answer = std::move(answer)] {
            if (answer)
                answer(std::nullopt);
        });
        return;
    }
    // A connection made again hears what the old one heard (a subscription names them all).
    if (fresh && !subscribed_.isEmpty() && type != sway_message::Subscribe)
        Send(sway_message::Subscribe, QJsonDocument(QJsonArray::fromStringList(subscribed_)).toJson(QJsonDocument::Compact), {});
    Send(type, payload, std::move(answer));
}

void SwayIpc::runCommand(const QString& command, std::function<void(bool)> done) {
    ask(sway_message::RunCommand, command.toUtf8(), [done = std::move(done)](std::optional<QJsonDocument> answer) {
        if (done)
            done(AllSucceeded(answer));
    });
}

void SwayIpc::subscribe(const QStringList& events, std::function<void(bool)> done) {
    for (const QString& event : events) {
        subscriptions_.append(event);
        if (!subscribed_.contains(event))
            subscribed_.append(event);
    }
    // sway adds what a subscription names to what the connection hears: asking for all again is harmless.
    ask(sway_message::Subscribe, QJsonDocument(QJsonArray::fromStringList(subscribed_)).toJson(QJsonDocument::Compact),
        [done = std::move(done)](std::optional<QJsonDocument> answer) {
            if (done)
                done(answer && answer->object().value(QLatin1String("success")).toBool());
        });
}

void SwayIpc::unsubscribe(const QStringList& events) {
    bool heardNoMore = false;
    for (const QString& event : events)
        if (subscriptions_.removeOne(event) && !subscriptions_.contains(event))
            heardNoMore = subscribed_.removeOne(event) || heardNoMore;
    // Questions still out keep the connection until they are answered.
    if (heardNoMore)
        dropWhenIdle_ = true;
    if (dropWhenIdle_ && questions_.empty())
        Renew();
}

// The events still wanted are heard on a new connection at once: a listener asks nothing.
void SwayIpc::Renew() {
    Drop();
    if (!subscribed_.isEmpty())
        ask(sway_message::Subscribe, QJsonDocument(QJsonArray::fromStringList(subscribed_)).toJson(QJsonDocument::Compact), {});
}

bool SwayIpc::EnsureConnected() {
    if (fd_ >= 0)
        return true;
    fd_ = ConnectTo(QFile::encodeName(path_));
    if (fd_ < 0)
        return false;
    ++connection_;
    readable_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(readable_, &QSocketNotifier::activated, this, &SwayIpc::ReadFrames);
    writable_ = new QSocketNotifier(fd_, QSocketNotifier::Write, this);
    writable_->setEnabled(false);
    connect(writable_, &QSocketNotifier::activated, this, &SwayIpc::WriteOut);
    reader_ = SwayFrameReader();
    return true;
}

void SwayIpc::Send(std::uint32_t type, const QByteArray& payload, Answer answer) {
    questions_.push_back({type, std::move(answer), Clock::now() + patience_});
    unsent_ += SwayFrameBytes(type, payload);
    if (!deadline_->isActive())
        ArmDeadline();
    WriteOut();
}

// What the socket takes now; the rest when it can take more. A failure is handled from the
// event loop, once the caller's call is over.
void SwayIpc::WriteOut() {
    while (!unsent_.isEmpty()) {
        const ssize_t sent = ::send(fd_, unsent_.constData(), static_cast<std::size_t>(unsent_.size()), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (sent <= 0) {
            unsent_.clear();
            QTimer::singleShot(0, this, [this, connection = connection_] {
                if (connection == connection_ && fd_ >= 0)
                    Drop();
            });
            return;
        }
        unsent_.remove(0, sent);
    }
    writable_->setEnabled(!unsent_.isEmpty());
}

void SwayIpc::ReadFrames() {
    const unsigned reading = connection_;
    for (;;) {
        char chunk[65536];
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (got <= 0) {  // sway went, or the connection broke
            Drop();
            return;
        }
        reader_.append(QByteArray(chunk, got));
        if (static_cast<std::size_t>(got) < sizeof chunk)
            break;
    }
    // Each frame is taken before it is handled: a callback may ask again, or drop the connection.
    while (reading == connection_ && fd_ >= 0) {
        const std::optional<SwayFrame> frame = reader_.next();
        if (!frame)
            break;
        if (frame->isEvent())
            emit eventArrived(frame->type, QJsonDocument::fromJson(frame->payload).object());
        else
            Answered(*frame);
    }
    if (reading == connection_ && fd_ >= 0 && reader_.broken())
        Drop();
}

void SwayIpc::Answered(const SwayFrame& frame) {
    if (questions_.empty() || questions_.front().type != frame.type) {
        Drop();  // an answer to nothing asked: the two sides no longer agree
        return;
    }
    Question question = std::move(questions_.front());
    questions_.pop_front();
    ArmDeadline();
    if (dropWhenIdle_ && questions_.empty())
        QTimer::singleShot(0, this, [this, connection = connection_] {
            if (connection == connection_ && fd_ >= 0 && dropWhenIdle_ && questions_.empty())
                Renew();
        });
    if (question.answer) {
        QJsonParseError error{};
        QJsonDocument document = QJsonDocument::fromJson(frame.payload, &error);
        question.answer(error.error == QJsonParseError::NoError ? std::optional(document) : std::nullopt);
    }
}

void SwayIpc::ArmDeadline() {
    if (questions_.empty()) {
        deadline_->stop();
        return;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(questions_.front().deadline - Clock::now());
    deadline_->start(std::max(left, std::chrono::milliseconds(0)));
}

void SwayIpc::Drop() {
    dropWhenIdle_ = false;
    if (fd_ >= 0) {
        // Later: a notifier may be the one whose signal is being handled now.
        for (QSocketNotifier* notifier : {readable_, writable_}) {
            notifier->setEnabled(false);
            notifier->disconnect(this);
            notifier->deleteLater();
        }
        readable_ = writable_ = nullptr;
        ::close(fd_);
        fd_ = -1;
        unsent_.clear();
    }
    deadline_->stop();
    std::deque<Question> unanswered;
    unanswered.swap(questions_);
    for (Question& question : unanswered)
        if (question.answer)
            question.answer(std::nullopt);
}

bool RunSwayCommandBeforeExit(const QString& socketPath, const QString& command, std::chrono::milliseconds patience) {
    const int fd = ConnectTo(QFile::encodeName(socketPath));
    if (fd < 0)
        return false;
    const auto deadline = Clock::now() + patience;
    QByteArray unsent = SwayFrameBytes(sway_message::RunCommand, command.toUtf8());
    SwayFrameReader reader;
    std::optional<SwayFrame> reply;
    // One wait, on this socket alone, ended by the answer or the deadline.
    while (!reply && !reader.broken()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{fd, short(unsent.isEmpty() ? POLLIN : POLLIN | POLLOUT), 0};
        if (left <= 0)
            break;
        const int polled = ::poll(&ready, 1, int(left));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            break;
        if (ready.revents & POLLOUT) {
            const ssize_t sent = ::send(fd, unsent.constData(), std::size_t(unsent.size()), MSG_NOSIGNAL);
            if (sent < 0 && errno != EAGAIN && errno != EINTR)
                break;
            if (sent > 0)
                unsent.remove(0, sent);
        }
        if (ready.revents & (POLLIN | POLLHUP)) {
            char chunk[4096];
            const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
                break;
            if (got > 0)
                reader.append(QByteArray(chunk, got));
            reply = reader.next();
        }
    }
    ::close(fd);
    return reply && reply->type == sway_message::RunCommand && AllSucceeded(QJsonDocument::fromJson(reply->payload));
}

std::optional<SwayWindow> FindOwnSwayWindow(const QJsonObject& node, const QString& title) {
    if (node.value(QLatin1String("pid")).toInteger() == ::getpid() && node.value(QLatin1String("name")).toString() == title) {
        const QJsonObject rect = node.value(QLatin1String("rect")).toObject();
        const int titleHeight = node.value(QLatin1String("deco_rect")).toObject().value(QLatin1String("height")).toInt();
        return SwayWindow{node.value(QLatin1String("id")).toInteger(), node.value(QLatin1String("focused")).toBool(),
                          QPoint(rect.value(QLatin1String("x")).toInt(), rect.value(QLatin1String("y")).toInt() - titleHeight),
                          QSize(rect.value(QLatin1String("width")).toInt(),
                                rect.value(QLatin1String("height")).toInt() + titleHeight)};
    }
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            if (auto found = FindOwnSwayWindow(child.toObject(), title))
                return found;
    return std::nullopt;
}

QString SwayMoveCommand(std::int64_t id, QPoint place) {
    return QStringLiteral("[con_id=%1] move absolute position %2 %3").arg(id).arg(place.x()).arg(place.y());
}

}  // namespace platform::desktop
