#include "platform/desktop/sway_ipc.h"

#include "platform/desktop/on_screen_place.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::desktop {

namespace {

constexpr char Magic[] = "i3-ipc";
constexpr std::size_t MagicBytes = 6;
constexpr std::uint32_t RunCommand = 0;
constexpr std::uint32_t GetTree = 4;
constexpr int AnswerTimeoutMs = 200;
// A tree is a few kilobytes for a desktop of windows; far more is no answer of sway's.
constexpr std::uint32_t LongestAnswer = 16 * 1024 * 1024;

class Connection {
public:
    Connection() {
        const char* path = std::getenv("SWAYSOCK");
        sockaddr_un address{};
        if (!path || std::strlen(path) >= sizeof address.sun_path)
            return;
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~Connection() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    std::optional<QJsonDocument> ask(std::uint32_t type, const QByteArray& payload) {
        if (fd_ < 0)
            return std::nullopt;
        QByteArray message(Magic, MagicBytes);
        const auto length = static_cast<std::uint32_t>(payload.size());
        message.append(reinterpret_cast<const char*>(&length), 4);
        message.append(reinterpret_cast<const char*>(&type), 4);
        message.append(payload);
        if (!Send(message))
            return std::nullopt;
        const QByteArray header = Receive(MagicBytes + 8);
        if (header.size() != static_cast<qsizetype>(MagicBytes + 8) || !header.startsWith(QByteArray(Magic, MagicBytes)))
            return std::nullopt;
        std::uint32_t answerLength = 0;
        std::memcpy(&answerLength, header.constData() + MagicBytes, 4);
        if (answerLength > LongestAnswer)
            return std::nullopt;
        const QByteArray answer = Receive(answerLength);
        if (answer.size() != static_cast<qsizetype>(answerLength))
            return std::nullopt;
        return QJsonDocument::fromJson(answer);
    }

private:
    bool Send(const QByteArray& bytes) {
        for (qsizetype at = 0; at < bytes.size();) {
            const ssize_t sent = ::send(fd_, bytes.constData() + at, static_cast<std::size_t>(bytes.size() - at), MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent <= 0)
                return false;
            at += sent;
        }
        return true;
    }
    QByteArray Receive(std::size_t count) {
        QByteArray bytes;
        while (static_cast<std::size_t>(bytes.size()) < count) {
            pollfd ready{fd_, POLLIN, 0};
            if (::poll(&ready, 1, AnswerTimeoutMs) <= 0)
                break;
            char chunk[4096];
            const std::size_t want = std::min(sizeof chunk, count - static_cast<std::size_t>(bytes.size()));
            const ssize_t got = ::recv(fd_, chunk, want, 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            bytes.append(chunk, got);
        }
        return bytes;
    }

    int fd_ = -1;
};

std::optional<QJsonObject> FindOwnWindow(const QJsonObject& node, const QString& title) {
    if (node.value(QLatin1String("pid")).toInteger() == ::getpid() && node.value(QLatin1String("name")).toString() == title)
        return node;
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            if (auto found = FindOwnWindow(child.toObject(), title))
                return found;
    return std::nullopt;
}

std::optional<QJsonObject> OwnWindow(Connection& sway, const QString& title) {
    const std::optional<QJsonDocument> tree = sway.ask(GetTree, {});
    return tree ? FindOwnWindow(tree->object(), title) : std::nullopt;
}

}  // namespace

bool SwayIpcNamed() {
    const char* path = std::getenv("SWAYSOCK");
    return path && *path;
}

std::optional<QPoint> SwayFramePlace(const QString& title) {
    Connection sway;
    const std::optional<QJsonObject> window = OwnWindow(sway, title);
    if (!window)
        return std::nullopt;
    const QJsonObject rect = window->value(QLatin1String("rect")).toObject();
    const QJsonObject decoration = window->value(QLatin1String("deco_rect")).toObject();
    return QPoint(rect.value(QLatin1String("x")).toInt(),
                  rect.value(QLatin1String("y")).toInt() - decoration.value(QLatin1String("height")).toInt());
}

bool MoveSwayFrame(const QString& title, QPoint place) {
    Connection sway;
    const std::optional<QJsonObject> window = OwnWindow(sway, title);
    if (!window)
        return false;
    // Whole on screen with sway's own frame, which Qt does not know.
    const QJsonObject rect = window->value(QLatin1String("rect")).toObject();
    const int titleHeight = window->value(QLatin1String("deco_rect")).toObject().value(QLatin1String("height")).toInt();
    const QPoint shown = OnScreensNow(QRect(place, QSize(rect.value(QLatin1String("width")).toInt(),
                                                         rect.value(QLatin1String("height")).toInt() + titleHeight)));
    const QString command = QStringLiteral("[con_id=%1] move absolute position %2 %3")
                                .arg(window->value(QLatin1String("id")).toInteger())
                                .arg(shown.x())
                                .arg(shown.y());
    const std::optional<QJsonDocument> answer = sway.ask(RunCommand, command.toUtf8());
    // sway answers a command with one result per command run.
    return answer && !answer->array().isEmpty() &&
           answer->array().first().toObject().value(QLatin1String("success")).toBool();
}

}  // namespace platform::desktop
