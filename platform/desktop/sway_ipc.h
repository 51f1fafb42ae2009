#pragma once
// sway's IPC socket, asked without waiting: one connection per process, every question
// answered through a callback, by sway or by the question's own deadline, and the events the
// program subscribed to delivered as they come. sway tells its clients nothing of where
// their windows are, but this socket tells any program of the user's, and moves a floating
// window where asked.

#include "platform/desktop/sway_frames.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

class QSocketNotifier;
class QTimer;

namespace platform::desktop {

// Message and event types of sway's IPC.
namespace sway_message {
inline constexpr std::uint32_t RunCommand = 0;
inline constexpr std::uint32_t Subscribe = 2;
inline constexpr std::uint32_t GetTree = 4;
inline constexpr std::uint32_t GetVersion = 7;
inline constexpr std::uint32_t GetConfig = 9;
}  // namespace sway_message
namespace sway_event {
inline constexpr std::uint32_t Workspace = SwayEventBit | 0;
inline constexpr std::uint32_t Window = SwayEventBit | 3;
inline constexpr std::uint32_t Binding = SwayEventBit | 5;
}  // namespace sway_event

// Whether a sway IPC socket is named (SWAYSOCK).
bool SwayIpcNamed();

class SwayIpc : public QObject {
    Q_OBJECT
public:
    // sway answers in a millisecond; a second is a stalled compositor, even on a busy machine.
    static constexpr std::chrono::milliseconds DefaultPatience{1000};

    // The process's one client on $SWAYSOCK, made on first use; nullptr where sway's socket is
    // named nowhere or no Qt application runs.
    static SwayIpc* session();

    explicit SwayIpc(const QString& socketPath, std::chrono::milliseconds patience = DefaultPatience,
                     QObject* parent = nullptr);
    ~SwayIpc() override;

    using Answer = std::function<void(std::optional<QJsonDocument>)>;
    // Sends one message; `answer` gets sway's reply, or nothing when the connection fails or
    // the reply is not there within the patience. A late reply never answers another question:
    // at a deadline the connection is dropped, and the next question opens a new one.
    void ask(std::uint32_t type, const QByteArray& payload, Answer answer);
    // Runs the commands; `done` gets whether sway ran every one of them.
    void runCommand(const QString& command, std::function<void(bool)> done);
    // Adds the events (sway's names: "window", "binding", "workspace") to those this client
    // hears, on this connection and on any later one; `done` gets whether sway agreed.
    void subscribe(const QStringList& events, std::function<void(bool)> done = {});
    // Takes back one subscription of each of the events. sway knows no such message: once
    // nobody hears an event any more, the connection is made again without it (at once when
    // other events are still heard, else when next needed).
    void unsubscribe(const QStringList& events);

signals:
    // An event of a subscribed kind (sway_event::…), with sway's object.
    void eventArrived(std::uint32_t type, const QJsonObject& event);

private:
    struct Question {
        std::uint32_t type;
        Answer answer;
        std::chrono::steady_clock::time_point deadline;
    };

    bool EnsureConnected();
    void Send(std::uint32_t type, const QByteArray& payload, Answer answer);
    void WriteOut();
    void ReadFrames();
    void Answered(const SwayFrame& frame);
    void ArmDeadline();
    void Drop();
    void Renew();

    QString path_;
    std::chrono::milliseconds patience_;
    int fd_ = -1;
    unsigned connection_ = 0;
    bool dropWhenIdle_ = false;  // counts the connections made, so that a callback's drop is seen
    QSocketNotifier* readable_ = nullptr;
    QSocketNotifier* writable_ = nullptr;
    QByteArray unsent_;
    QTimer* deadline_ = nullptr;
    SwayFrameReader reader_;
    std::deque<Question> questions_;
    QStringList subscribed_;  // each event once
    QStringList subscriptions_;  // each event once per subscription taken

};

// For a process on its way out, whose event loop has ended: runs the command on a connection
// of its own and waits for sway's answer, up to the patience. sway drops a connection that
// closes before it has read the command, so a command sent just before the end needs the answer
// waited for. Whether sway ran it.
bool RunSwayCommandBeforeExit(const QString& socketPath, const QString& command,
                              std::chrono::milliseconds patience = SwayIpc::DefaultPatience);

// The frame (title bar included) of this process's window with the title in sway's tree:
// its top-left corner and sway's id for it.
struct SwayWindow {
    std::int64_t id = 0;
    bool focused = false;
    QPoint framePlace;
    QSize frameSize;
};
std::optional<SwayWindow> FindOwnSwayWindow(const QJsonObject& node, const QString& title);

// sway's command that moves the window's frame's top-left corner to the place.
QString SwayMoveCommand(std::int64_t id, QPoint place);

}  // namespace platform::desktop
