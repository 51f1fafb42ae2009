#include "platform/desktop/sway_ipc.h"
#include "tests/support/environment_value.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using platform::desktop::MoveSwayFrame;
using platform::desktop::SwayFramePlace;
using testing_support::EnvironmentValue;

// sway's side of its IPC socket: answers each message with the reply set for its type and
// records the commands it was sent.
class FakeSway {
public:
    explicit FakeSway(const std::string& path) : path_(path) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path.c_str());
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeSway() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    std::string tree;
    std::string commandReply = R"([{"success": true}])";
    std::atomic<bool> garbled{false};
    std::vector<std::string> commands() {
        std::lock_guard lock(mutex_);
        return commands_;
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd ready{listener_, POLLIN, 0};
            if (::poll(&ready, 1, 10) <= 0)
                continue;
            const int fd = ::accept(listener_, nullptr, nullptr);
            char header[14];
            while (::recv(fd, header, sizeof header, MSG_WAITALL) == sizeof header) {
                std::uint32_t length = 0, type = 0;
                std::memcpy(&length, header + 6, 4);
                std::memcpy(&type, header + 10, 4);
                std::string payload(length, '\0');
                if (length > 0)
                    ::recv(fd, payload.data(), length, MSG_WAITALL);
                if (type == 0) {
                    std::lock_guard lock(mutex_);
                    commands_.push_back(payload);
                }
                const std::string body = type == 4 ? tree : commandReply;
                std::string reply = garbled ? std::string("i3-ipX") : std::string("i3-ipc");
                const auto bodyLength = static_cast<std::uint32_t>(body.size());
                reply.append(reinterpret_cast<const char*>(&bodyLength), 4);
                reply.append(reinterpret_cast<const char*>(&type), 4);
                reply += body;
                ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            ::close(fd);
        }
    }
    std::string path_;
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> commands_;
};

std::string Window(int id, long pid, const char* name, int x, int y) {
    return "{\"id\": " + std::to_string(id) + ", \"pid\": " + std::to_string(pid) + ", \"name\": \"" + name +
           "\", \"rect\": {\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
           "}, \"deco_rect\": {\"x\": 0, \"y\": 0, \"height\": 25}, \"nodes\": [], \"floating_nodes\": []}";
}

class SwayIpcTest : public ::testing::Test {
protected:
    std::string socketPath() const { return dir_.filePath(QStringLiteral("sway.sock")).toStdString(); }
    QTemporaryDir dir_;
};

// Only this process's window of that title is ours, wherever sway keeps it in its tree;
// the place is its frame's, title bar included.
TEST_F(SwayIpcTest, TheFramePlaceOfOurOwnWindow) {
    FakeSway sway(socketPath());
    const EnvironmentValue socket("SWAYSOCK", QByteArray::fromStdString(socketPath()));
    const long pid = ::getpid();
    sway.tree = "{\"id\": 1, \"nodes\": [{\"id\": 2, \"nodes\": [" + Window(5, pid + 1, "Velmo Strell", 10, 40) +
                "], \"floating_nodes\": [" + Window(7, pid, "Other", 20, 50) + ", " +
                Window(9, pid, "Velmo Strell", 640, 325) + "]}]}";
    EXPECT_EQ(std::optional<QPoint>(QPoint(640, 300)), SwayFramePlace(QStringLiteral("Velmo Strell")));
    EXPECT_EQ(std::nullopt, SwayFramePlace(QStringLiteral("Nobody")));

    EXPECT_TRUE(MoveSwayFrame(QStringLiteral("Velmo Strell"), QPoint(200, 500)));
    sway.commandReply = R"([{"success": false, "error": "no"}])";
    EXPECT_FALSE(MoveSwayFrame(QStringLiteral("Velmo Strell"), QPoint(1, 2)));
    EXPECT_FALSE(MoveSwayFrame(QStringLiteral("Nobody"), QPoint(3, 4)));
    EXPECT_EQ((std::vector<std::string>{"[con_id=9] move absolute position 200 500",
                                        "[con_id=9] move absolute position 1 2"}),
              sway.commands());
}

TEST_F(SwayIpcTest, NoSwayOrNoAnswerOfSwaysIsNoPlace) {
    {
        const EnvironmentValue socket("SWAYSOCK", QByteArray());
        EXPECT_EQ(std::nullopt, SwayFramePlace(QStringLiteral("Velmo Strell")));
        EXPECT_FALSE(platform::desktop::SwayIpcNamed());
    }
    const EnvironmentValue socket("SWAYSOCK", QByteArray::fromStdString(socketPath()));
    EXPECT_EQ(std::nullopt, SwayFramePlace(QStringLiteral("Velmo Strell")));  // nobody listens
    FakeSway sway(socketPath());
    sway.tree = Window(9, ::getpid(), "Velmo Strell", 1, 2);
    sway.garbled = true;
    EXPECT_EQ(std::nullopt, SwayFramePlace(QStringLiteral("Velmo Strell")));
    EXPECT_FALSE(MoveSwayFrame(QStringLiteral("Velmo Strell"), QPoint(3, 4)));
    sway.garbled = false;
    sway.tree = "not json";
    EXPECT_EQ(std::nullopt, SwayFramePlace(QStringLiteral("Velmo Strell")));
}

}  // namespace
