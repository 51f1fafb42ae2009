/*
 * Plays the server end of sway's IPC for tests. Serve polls the listener and the open connections,
 * lets Read cut whole messages out of the bytes received, and sends the script's replies as they
 * fall due. The test's thread comes in through messages() and broadcast(), so clients_ and
 * messages_ are guarded by mutex_. The script runs on the server thread with that mutex held: it
 * must call neither method, or it would deadlock, and what it captures is used from that thread.
 */
#pragma once
// sway's side of its IPC socket, in a thread of its own: every message a client sends is
// recorded and handed to the script, whose replies (raw bytes, each after its delay) go back
// on the same connection.

#include "platform/desktop/sway_frames.h"

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace testing_support {

// Equality covers all three fields, and the stream operator lets gtest print a mismatch readably.
struct SwayMessage {
    int connection;  // 1 for the first connection accepted, 2 for the next, …
    std::uint32_t type;
    std::string payload;
    bool operator==(const SwayMessage&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const SwayMessage& message) {
        return out << "{" << message.connection << ", " << message.type << ", \"" << message.payload << "\"}";
    }
};

// The delay counts from the handling of the message, not from the reply before it: of two replies
// with delays of 50 ms and 0 ms, the second goes out first.
struct SwayReply {
    QByteArray bytes;
    std::chrono::milliseconds delay{0};
    bool hangUp = false;  // the connection closed after the bytes
};

inline SwayReply Frame(std::uint32_t type, const std::string& payload, std::chrono::milliseconds delay = {}) {
    return {platform::desktop::SwayFrameBytes(type, QByteArray::fromStdString(payload)), delay};
}

class FakeSway {
public:
    using Script = std::function<std::vector<SwayReply>(const SwayMessage&)>;

    // A leftover file is unlinked because bind fails on a path that exists. The thread starts
    // last, with the socket already listening, so a client may connect as soon as the constructor
    // returns.
    FakeSway(const std::string& path, Script script) : path_(path), script_(std::move(script)) {
        ::unlink(path.c_str());
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path.c_str());
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeSway() {
        // Serve sees the flag after its current round. Once it is joined no other thread touches
        // clients_, so the loop needs no lock; replies not yet due are dropped.
        stop_ = true;
        thread_.join();
        for (const Client& client : clients_)
            if (client.fd >= 0)
                ::close(client.fd);
        ::close(listener_);
        ::unlink(path_.c_str());
    }
    FakeSway(const FakeSway&) = delete;
    FakeSway& operator=(const FakeSway&) = delete;

    std::vector<SwayMessage> messages() {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    // Sends bytes to every connection now (an event sway sends of its own accord).
    void broadcast(const QByteArray& bytes) {
        // The bytes are only queued here and leave in a later pass of Serve. A connection that has
        // not been accepted yet gets nothing.
        std::lock_guard lock(mutex_);
        for (Client& client : clients_)
            if (client.fd >= 0)
                client.scheduled.push_back({std::chrono::steady_clock::now(), bytes, false});
    }

private:
    struct Scheduled {
        std::chrono::steady_clock::time_point at;
        QByteArray bytes;
        bool hangUp = false;
    };
    struct Client {
        // -1 once closed; the entry itself stays in clients_, so indices remain valid.
        int fd;
        int number;
        std::string received;
        std::vector<Scheduled> scheduled;
    };

    void Serve() {
        while (!stop_) {
            // The listener is ready[0], so ready[i] belongs to clients_[polled[i - 1]]: with
            // clients 0 and 2 open, polled is {0, 2} and ready[2] is client 2.
            std::vector<pollfd> ready{{listener_, POLLIN, 0}};
            std::vector<std::size_t> polled;
            {
                // The lock is given up before poll, so the test's thread is not held up by the
                // wait. The indices stay good meanwhile, as only this thread appends to clients_
                // and nothing is erased. The 2 ms timeout lets due replies and stop_ be noticed
                // without any traffic.
                std::lock_guard lock(mutex_);
                for (std::size_t i = 0; i < clients_.size(); ++i)
                    if (clients_[i].fd >= 0) {
                        ready.push_back({clients_[i].fd, POLLIN, 0});
                        polled.push_back(i);
                    }
            }
            ::poll(ready.data(), ready.size(), 2);
            std::lock_guard lock(mutex_);
            for (std::size_t i = 1; i < ready.size(); ++i)
                if (ready[i].revents & (POLLIN | POLLHUP))
                    Read(clients_[polled[i - 1]]);
            if (ready[0].revents & POLLIN)
                clients_.push_back({::accept(listener_, nullptr, nullptr), ++accepted_, {}, {}});
            // One reading of the clock serves the whole pass. MSG_NOSIGNAL below turns a send to a
            // client that has gone into an error instead of a SIGPIPE that would end the test.
            const auto now = std::chrono::steady_clock::now();
            for (Client& client : clients_)
                for (auto it = client.scheduled.begin(); client.fd >= 0 && it != client.scheduled.end();) {
                    if (it->at > now) {
                        ++it;
                        continue;
                    }
                    ::send(client.fd, it->bytes.constData(), static_cast<std::size_t>(it->bytes.size()), MSG_NOSIGNAL);
                    if (it->hangUp) {
                        ::close(client.fd);
                        client.fd = -1;
                        // Replies queued behind a hang-up are lost, and clearing invalidates the
                        // iterator, hence the break.
                        client.scheduled.clear();
                        break;
                    }
                    it = client.scheduled.erase(it);
                }
        }
    }
    void Read(Client& client) {
        char chunk[4096];
        const ssize_t got = ::recv(client.fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (got == 0) {  // the client went: nothing more to it
            ::close(client.fd);
            client.fd = -1;
            client.scheduled.clear();
        }
        if (got <= 0)
            return;
        client.received.append(chunk, static_cast<std::size_t>(got));
        // The header is 14 bytes, with the length at 6 and the type at 10; the first six are not
        // looked at. With 20 bytes received and a length of 4, one message of 18 is taken and 2
        // bytes wait for the next read.
        while (client.received.size() >= 14) {
            std::uint32_t length = 0, type = 0;
            // Copied because these offsets are not aligned for a 32-bit read; the bytes count in
            // the machine's own order.
            std::memcpy(&length, client.received.data() + 6, 4);
            std::memcpy(&type, client.received.data() + 10, 4);
            if (client.received.size() < 14 + length)
                break;
            SwayMessage message{client.number, type, client.received.substr(14, length)};
            client.received.erase(0, 14 + length);
            messages_.push_back(message);
            for (SwayReply& reply : script_(message))
                client.scheduled.push_back({std::chrono::steady_clock::now() + reply.delay, reply.bytes, reply.hangUp});
        }
    }

    std::string path_;
    Script script_;
    int listener_ = -1;
    int accepted_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Client> clients_;
    std::vector<SwayMessage> messages_;
};

}  // namespace testing_support
