// The channel where it meets trouble: the folder it lives in, a busy or dead listener, a held
// lock, and clients that connect and say nothing.
#include "platform/instance/channel/channel_claim.h"
#include "platform/instance/channel/channel_name.h"
#include "platform/instance/channel/channel_socket.h"
#include "platform/instance/connection_gate.h"
#include "platform/instance/single_instance.h"
#include "tests/support/environment_value.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using platform::desktop::ActivationTokens;
using platform::instance::AskToShow;
using platform::instance::ChannelClaim;
using platform::instance::ChannelFor;
using platform::instance::ClaimChannel;
using platform::instance::Descriptor;
using platform::instance::ShowAnswer;
using platform::instance::SingleInstance;
using testing_support::EnvironmentValue;
using Role = ChannelClaim::Role;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::string Encoded(const QString& path) { return QFile::encodeName(path).toStdString(); }

class ChannelLimitsTest : public ::testing::Test {
protected:
    ChannelLimitsTest() : runtime_("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder("runtime"))) {}
    std::string folder(const char* name, mode_t mode = 0700) {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        ::chmod(QFile::encodeName(path).constData(), mode);
        return Encoded(path);
    }
    std::string channel() { return platform::instance::ChannelName(folder("prefix")); }
    QTemporaryDir dir_;
    EnvironmentValue runtime_;
};

// A connection made by hand, as a client that is not one of ours makes it.
int RawConnect(const std::string& path, int flags = 0) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int RawListen(const std::string& path, int backlog) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    ::unlink(path.c_str());
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, backlog) != 0)
        return -1;
    return fd;
}

// The peer closed the connection (within the time given).
bool ClosedByPeer(int fd, std::chrono::milliseconds within) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(within.count())) <= 0)
        return false;
    char byte;
    return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

// Each folder that is not the user's alone is passed over for the next one, and the reason
// goes to the status line; none is ever run without.
TEST_F(ChannelLimitsTest, AFolderThatIsNotPrivateIsPassedOverWithItsReason) {
    const std::string tmp = folder("tmp");
    const std::string cache = folder("cache");
    EnvironmentValue tmpdir("TMPDIR", QByteArray::fromStdString(tmp));
    EnvironmentValue cacheHome("XDG_CACHE_HOME", QByteArray::fromStdString(cache));
    const std::string own = tmp + "/velmo-strell-runtime-" + std::to_string(::geteuid());
    const std::string cached = cache + "/velmo-strell-runtime";
    const std::string good = folder("good");
    const std::string open = folder("open", 0755);
    const std::string others = folder("others");
    ASSERT_EQ(0, ::chown(others.c_str(), 65534, 65534));
    const std::string link = Encoded(dir_.filePath(QStringLiteral("link")));
    ASSERT_EQ(0, ::symlink(good.c_str(), link.c_str()));
    const std::string deep = folder(("deep/" + std::string(90, 'd')).c_str());
    const struct {
        QByteArray runtime;
        std::string folder;
        std::string problem;
        std::string brief;
    } cases[] = {
        {QByteArray::fromStdString(good), good, "", ""},
        {QByteArray(), own, "", ""},
        {QByteArray::fromStdString(open), own, "The runtime folder " + open + " is open to others",
         "$XDG_RUNTIME_DIR is open to others."},
        {QByteArray::fromStdString(others), own, "The runtime folder " + others + " is another user's",
         "$XDG_RUNTIME_DIR is another user's."},
        {QByteArray::fromStdString(link), own, "The runtime folder " + link + " is a link", "$XDG_RUNTIME_DIR is a link."},
        {QByteArray::fromStdString(deep), own, "The runtime folder " + deep + " is too long a path",
         "$XDG_RUNTIME_DIR is too long a path."},
        {"run/user", own, "The runtime folder run/user is not absolute", "$XDG_RUNTIME_DIR is not absolute."},
    };
    for (const auto& c : cases) {
        EnvironmentValue runtime("XDG_RUNTIME_DIR", c.runtime);
        const platform::instance::RuntimeFolderChoice choice = platform::instance::ChooseRuntimeFolder();
        EXPECT_EQ(c.folder, choice.folder) << c.runtime.toStdString();
        EXPECT_EQ(c.problem, choice.problem) << c.runtime.toStdString();
        EXPECT_EQ(c.brief, choice.brief) << c.runtime.toStdString();
        struct stat st {};
        EXPECT_EQ(0755u, ::stat(open.c_str(), &st) == 0 ? st.st_mode & 0777 : 0u) << "the user's folder was changed";
    }

    // Another user made the temporary folder first: the one in the cache is used, and said.
    EnvironmentValue runtime("XDG_RUNTIME_DIR", QByteArray());
    ASSERT_EQ(0, ::chown(own.c_str(), 65534, 65534));
    const platform::instance::ChannelPlace place = ChannelFor(folder("prefix"));
    EXPECT_EQ(0u, place.name.rfind(cached + "/velmo-strell-", 0)) << place.name;
    EXPECT_EQ("The folder " + own + " is another user's; the launcher's channel is in " + cached + " instead.",
              place.problem);
    EXPECT_EQ("The $TMPDIR folder is another user's.", place.brief);
    const ChannelClaim claim = ClaimChannel(place.name, {});
    EXPECT_EQ(Role::First, claim.role);
    EXPECT_GE(claim.listener, 0);
    ::close(claim.listener);
}

// A full queue means a listener is there and busy: the start waits its turn, and is taken
// once the listener gets to it.
TEST_F(ChannelLimitsTest, AFullQueueIsWaitedOnNotTakenForAConnection) {
    const std::string path = channel();
    Descriptor listener(RawListen(path, 0));
    ASSERT_GE(listener.get(), 0);
    std::deque<Descriptor> queued;
    for (int fd; (fd = RawConnect(path, SOCK_NONBLOCK)) >= 0;)
        queued.emplace_back(fd);
    ASSERT_EQ(-1, platform::instance::TryConnect(path).fd);
    EXPECT_TRUE(platform::instance::TryConnect(path).listening);

    const auto start = Clock::now();
    auto asked = std::async(std::launch::async, [&] { return AskToShow(path, {}); });
    std::this_thread::sleep_for(300ms);
    // The listener gets to its queue: the earlier connections, then the start's.
    for (std::size_t i = 0; i <= queued.size(); ++i) {
        Descriptor accepted(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        ASSERT_GE(accepted.get(), 0);
        if (i < queued.size())
            continue;
        const platform::instance::ReceivedLine line = platform::instance::ReceiveLine(accepted.get(), Clock::now() + 5s);
        EXPECT_EQ("summon\n", line.text);
        ::send(accepted.get(), "focused\n", 8, MSG_NOSIGNAL);
    }
    EXPECT_EQ(ShowAnswer::Focused, asked.get());
    EXPECT_GE(Clock::now() - start, 300ms);

    // A queue that stays full is a launcher that does not answer: said by the deadline, and
    // no second launcher listens.
    for (int fd; (fd = RawConnect(path, SOCK_NONBLOCK)) >= 0;)
        queued.emplace_back(fd);
    const auto again = Clock::now();
    const ChannelClaim claim = ClaimChannel(path, {});
    EXPECT_EQ(Role::Unanswered, claim.role);
    EXPECT_LT(Clock::now() - again, platform::instance::ConnectTimeout + 500ms);
}

// The lock only keeps two starts from both listening: a running launcher is asked whoever
// holds it; without one, a start waits for it until the deadline, then says so.
TEST_F(ChannelLimitsTest, AHeldLockIsWaitedOnUntilTheDeadlineOnly) {
    const std::string path = channel();
    Descriptor lock(::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_EQ(0, ::flock(lock.get(), LOCK_EX));
    const auto start = Clock::now();
    EXPECT_EQ(Role::LockHeld, ClaimChannel(path, {}).role);
    EXPECT_GE(Clock::now() - start, platform::instance::ConnectTimeout - 100ms);
    EXPECT_LT(Clock::now() - start, platform::instance::ConnectTimeout + 500ms);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));

    // The lock's holder is a start that now listens.
    Descriptor listener(platform::instance::ListenOn(path));
    std::thread answering([&] {
        Descriptor accepted(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        platform::instance::ReceiveLine(accepted.get(), Clock::now() + 5s);
        ::send(accepted.get(), "focused\n", 8, MSG_NOSIGNAL);
    });
    const ChannelClaim claim = ClaimChannel(path, {});
    answering.join();
    EXPECT_EQ(Role::HandedOver, claim.role);
    EXPECT_EQ(ShowAnswer::Focused, claim.answer);
}

// A launcher that died while it was asked (its socket left behind) is taken over by the
// start that asked, as one killed before the start came.
TEST_F(ChannelLimitsTest, ALauncherThatDiedMidRequestIsTakenOver) {
    const std::string path = channel();
    int listener = RawListen(path, 4);
    ASSERT_GE(listener, 0);
    std::thread dying([&] {
        const int accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        platform::instance::ReceiveLine(accepted, Clock::now() + 5s);
        ::close(listener);
        ::close(accepted);
    });
    const ChannelClaim claim = ClaimChannel(path, {});
    dying.join();
    EXPECT_EQ(Role::First, claim.role);
    EXPECT_GE(claim.listener, 0);
    ::close(claim.listener);
}

// The running side, in a thread of its own as a launcher's event loop would be.
class ServingInstance {
public:
    explicit ServingInstance(const std::string& path) {
        const ChannelClaim claim = ClaimChannel(path, {});
        instance_ = new SingleInstance(path, claim.listener);
        QObject::connect(
            instance_, &SingleInstance::showRequested, instance_,
            [this](const ActivationTokens&) {
                ++activations;
                if (answerAtOnce)
                    instance_->answerSummons(true);
            },
            Qt::DirectConnection);
        instance_->moveToThread(&thread_);
        thread_.start();
    }
    ~ServingInstance() {
        QMetaObject::invokeMethod(instance_, [this] { delete instance_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    void answerSummons() {
        QMetaObject::invokeMethod(instance_, [this] { instance_->answerSummons(true); }, Qt::BlockingQueuedConnection);
    }
    std::atomic<int> activations{0};
    std::atomic<bool> answerAtOnce{true};

private:
    QThread thread_;
    SingleInstance* instance_;
};

// A client that connects and says nothing is closed after the line's deadline; beyond the
// cap the oldest silent ones go first; a summon is answered all along.
TEST_F(ChannelLimitsTest, SilentClientsAreClosedOldestFirstAndSummonsStillAnswered) {
    const std::string path = channel();
    ServingInstance running(path);
    Descriptor early(RawConnect(path));
    ASSERT_GE(early.get(), 0);
    const auto start = Clock::now();
    EXPECT_TRUE(ClosedByPeer(early.get(), platform::instance::LineDeadline + 1s));
    EXPECT_GE(Clock::now() - start, platform::instance::LineDeadline - 100ms);

    std::deque<Descriptor> silent;
    // More than the gate closes in one window of evictions: accepting rests, then goes on.
    const int beyond = 200;
    for (int i = 0; i < platform::instance::MaxOpenConnections + beyond; ++i) {
        silent.emplace_back(RawConnect(path));
        ASSERT_GE(silent.back().get(), 0);
    }
    const auto made = Clock::now();
    EXPECT_EQ(ShowAnswer::Focused, AskToShow(path, {}));
    // The first ones made room for the later ones and the summon; the last ones are still
    // open (unless their own deadline passed on a slow machine).
    EXPECT_TRUE(ClosedByPeer(silent.front().get(), 200ms));
    EXPECT_TRUE(ClosedByPeer(silent[beyond - 1].get(), 200ms));
    if (Clock::now() - made < platform::instance::LineDeadline - 200ms) {
        EXPECT_FALSE(ClosedByPeer(silent.back().get(), 0ms));
    }
    EXPECT_EQ(1, running.activations);
}

// A request may come in pieces: it is heard once whole, within the line's deadline; one that
// stops short is closed at the deadline unanswered, like a silent client.
TEST_F(ChannelLimitsTest, ARequestInPiecesIsHeardWholeAndOneLeftShortIsClosedAtItsDeadline) {
    const std::string path = channel();
    ServingInstance running(path);
    struct Case {
        std::vector<const char*> pieces;  // 150 ms apart
        const char* answer;               // "": closed without one, at the deadline
    };
    for (const Case& sent : std::vector<Case>{{{"sh", "o", "w\n"}, "shown\n"},
                                              {{"summon XDG_ACTIV", "ATION_TOKEN=t1", "\n"}, "focused\n"},
                                              {{"summon"}, ""},
                                              {{"sum", "mon XDG_ACTIVATION_TOKEN=t2"}, ""}}) {
        Descriptor asker(RawConnect(path));
        ASSERT_GE(asker.get(), 0);
        const auto start = Clock::now();
        for (std::size_t i = 0; i < sent.pieces.size(); ++i) {
            const char* piece = sent.pieces[i];
            if (i > 0)
                std::this_thread::sleep_for(150ms);
            ASSERT_EQ(static_cast<ssize_t>(std::strlen(piece)), ::send(asker.get(), piece, std::strlen(piece), MSG_NOSIGNAL));
        }
        const auto received = platform::instance::ReceiveLine(asker.get(), Clock::now() + platform::instance::LineDeadline + 2s);
        EXPECT_EQ(sent.answer, received.text) << sent.pieces.front();
        if (*sent.answer == '\0') {
            EXPECT_TRUE(received.peerClosed) << sent.pieces.front();
            EXPECT_GE(Clock::now() - start, platform::instance::LineDeadline - 100ms) << sent.pieces.front();
        }
    }
    EXPECT_EQ(2, running.activations);
}

// Summons that come while others wait share one activation, and every one is answered.
TEST_F(ChannelLimitsTest, SummonsWaitingTogetherShareOneActivation) {
    const std::string path = channel();
    ServingInstance running(path);
    running.answerAtOnce = false;
    std::vector<std::future<ShowAnswer>> asked;
    for (int i = 0; i < 20; ++i)
        asked.push_back(std::async(std::launch::async, [&] { return AskToShow(path, {}); }));
    while (running.activations == 0)
        QThread::msleep(1);
    std::this_thread::sleep_for(500ms);  // the others arrive and wait
    running.answerSummons();
    for (auto& answer : asked)
        EXPECT_EQ(ShowAnswer::Focused, answer.get());
    EXPECT_EQ(1, running.activations);
}

}  // namespace
