#pragma once
// Admits the connections that come to the channel's listening socket so that no client can
// stall the running launcher: each must send its request within LineDeadline or is closed; at
// most MaxOpenConnections are open at once, and beyond that the oldest that has not sent its
// request goes first; when the process runs out of descriptors it neither spins nor keeps
// taking the last ones.
//
// A besieged launcher holds hundreds of silent connections and closes and takes a thousand a
// second, so they cost it next to nothing: they wait in one epoll set behind one notifier
// (the event loop polls one descriptor, not one per connection) and share one deadline timer;
// only a connection that sent its line becomes an object of its own.

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

namespace platform::instance {

// Above the number of starts that may come at once (200 when a key is held down).
inline constexpr int MaxOpenConnections = 256;
// An honest start sends its request the moment it is connected.
inline constexpr auto LineDeadline = std::chrono::milliseconds(1000);

class ConnectionGate : public QObject {
public:
    // Takes a connection whose request came (its line, up to and with the newline, or what
    // came before the peer ended or sent too much): true when it keeps the descriptor, and
    // then calls closed() once it has closed it; false leaves it to the gate to close.
    using Heard = std::function<bool(int fd, const std::string& line)>;
    ConnectionGate(int listener, Heard heard, QObject* parent = nullptr);
    ~ConnectionGate() override;  // closes the connections that have not spoken
    ConnectionGate(const ConnectionGate&) = delete;
    ConnectionGate& operator=(const ConnectionGate&) = delete;

    // A connection that Heard kept is closed: it no longer counts against the cap.
    void closed();
    int openConnections() const { return open_; }

private:
    using Clock = std::chrono::steady_clock;
    struct Silent {
        int fd;
        Clock::time_point deadline;
        std::string line;  // what came so far
    };

    bool WatchConnections();
    void AcceptPending();
    bool MakeRoom();
    void OutOfDescriptors();
    void Admit(int fd);
    void ReadReady();
    void Read(std::list<Silent>::iterator connection);
    void Close(std::list<Silent>::iterator connection);
    void CloseOldestSilent() { Close(silent_.begin()); }
    void CloseOverdue();
    void ArmDeadline();
    void PauseFor(std::chrono::milliseconds pause);
    bool EvictionAllowed();

    int listener_;
    Heard heard_;
    QSocketNotifier notifier_;  // the listener
    QTimer resume_;
    int watched_ = -1;          // the epoll set of the silent connections
    QSocketNotifier* watchedNotifier_ = nullptr;  // a child, so that it moves with the gate
    QTimer deadline_;           // at the oldest silent connection's deadline, or before
    std::list<Silent> silent_;  // oldest first: the order of their deadlines too
    std::unordered_map<int, std::list<Silent>::iterator> silentByFd_;
    int open_ = 0;
    int cap_ = MaxOpenConnections;
    bool waitingForRoom_ = false;
    Clock::time_point windowStart_{};
    int evictionsInWindow_ = 0;
};

}  // namespace platform::instance
