/*
 * Checks that one running instance owns the Unix socket of a prefix folder and that later starts
 * make it show its window instead of starting again. ChannelName turns the folder into a socket
 * path; ClaimChannel then either returns a listening descriptor for a SingleInstance or hands over
 * to the one already there, while AskToShow only asks. Both can block until the running side
 * answers, so RunningInstance serves its socket on a thread of its own. The folders lie in a
 * temporary directory for each test, which keeps the channels of different tests apart.
 */
#include "platform/instance/channel/channel_claim.h"
#include "platform/instance/channel/channel_name.h"
#include "platform/instance/single_instance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using platform::instance::AskToShow;
using platform::instance::ChannelClaim;
using platform::instance::ChannelName;
using platform::instance::ClaimChannel;
using platform::instance::ShowAnswer;
using platform::instance::SingleInstance;
using Role = ChannelClaim::Role;

// An instance that runs its own event loop, as a launcher in another process would. It
// answers a request at once unless told to keep the asker waiting.
class RunningInstance {
public:
    // The claim is made on the calling thread, so role is settled when the constructor returns.
    // The signal is connected before the thread starts, so no request can be handled without being
    // counted.
    explicit RunningInstance(const std::string& key, bool answers = true) : channel_(ChannelName(key)) {
        const ChannelClaim claim = ClaimChannel(channel_);
        role = claim.role;
        instance_ = new SingleInstance(channel_, claim.listener);
        QObject::connect(
            instance_, &SingleInstance::showRequested, instance_,
            [this, answers] {
                // Counted before the answer goes out: an asker that has been answered can then
                // read the new count without waiting.
                ++shown;
                if (answers)
                    instance_->answerShown();
            },
            Qt::DirectConnection);
        // From here on the instance's events run in thread_'s loop, so other threads reach it only
        // through invokeMethod.
        instance_->moveToThread(&thread_);
        thread_.start();
    }
    // The instance has to be deleted on the thread it lives in, while that thread's loop still
    // runs to take the call. Only then is the loop ended and waited for, since destroying a
    // running QThread aborts the program.
    ~RunningInstance() {
        QMetaObject::invokeMethod(instance_, [this] { delete instance_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    // Returns once the answer has been given on the instance's thread. Calling it from that thread
    // would deadlock, as the call waits for the very loop it blocks.
    void answerShown() {
        QMetaObject::invokeMethod(instance_, [this] { instance_->answerShown(); }, Qt::BlockingQueuedConnection);
    }
    Role role = Role::Unanswered;
    // Raised on thread_ and read by the test's thread, hence atomic.
    std::atomic<int> shown{0};

private:
    std::string channel_;
    QThread thread_;
    SingleInstance* instance_;
};

class SingleInstanceTest : public ::testing::Test {
protected:
    // Makes the folder if needed and returns its host path, so a repeated call just gives the path
    // again. An empty name stands for the temporary folder itself.
    std::string folder(const char* name) {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        return QFile::encodeName(path).toStdString();
    }
    QTemporaryDir dir_;
};

TEST_F(SingleInstanceTest, OneFolderHowEverSpeltIsOneChannel) {
    const std::string prefix = folder("prefix");
    folder("prefix/sub");
    ASSERT_EQ(0, ::symlink(prefix.c_str(), (folder("") + "/alias").c_str()));
    const std::string name = ChannelName(prefix);
    for (const std::string& spelling : {prefix + "/", prefix + "/sub/..", folder("") + "/alias", folder("") + "/alias/"})
        EXPECT_EQ(name, ChannelName(spelling)) << spelling;
    EXPECT_NE(name, ChannelName(folder("other")));
    // Strictly shorter, to leave room for the closing zero; the tests below copy such a path into
    // sun_path without checking its length.
    EXPECT_LT(name.size(), sizeof(sockaddr_un::sun_path));
    // Searching backwards from position 0 can only match at the start, so this says the socket
    // lies directly under the runtime folder.
    EXPECT_EQ(0u, name.rfind(platform::instance::RuntimeFolder() + "/", 0));
}

// Without a session's runtime folder the sockets go to a folder of the user's alone.
TEST_F(SingleInstanceTest, WithoutARuntimeFolderAPrivateOneIsMade) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray tmp = qgetenv("TMPDIR");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QByteArray::fromStdString(folder("tmp")));
    // The user's id is part of the name, so users who share a temporary folder do not meet in one.
    const std::string made = folder("tmp") + "/velmo-strell-runtime-" + std::to_string(::geteuid());
    ::mkdir(made.c_str(), 0755);  // as another program might have left it
    const std::string runtimeFolder = platform::instance::RuntimeFolder();
    struct stat st {};
    // lstat does not follow links, so a symlink in this place would show up as itself and not as
    // the folder behind it.
    const bool exists = ::lstat(made.c_str(), &st) == 0;
    // Set again before the checks, because a failing ASSERT leaves the test at once and would
    // carry the temporary values into later tests.
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("TMPDIR", tmp);
    EXPECT_EQ(made, runtimeFolder);
    ASSERT_TRUE(exists);
    // The folder was there with wider rights, so finding it is not enough: its mode has to be
    // narrowed to the owner's alone.
    EXPECT_EQ(0700u, st.st_mode & 0777);
}

TEST_F(SingleInstanceTest, ALaterStartHandsOverToTheRunningOne) {
    const std::string prefix = folder("prefix");
    RunningInstance first(prefix);
    ASSERT_EQ(Role::First, first.role);

    // The added slash makes this a different spelling, which must still reach the first instance's
    // channel.
    const ChannelClaim second = ClaimChannel(ChannelName(prefix + "/"));
    EXPECT_EQ(Role::HandedOver, second.role);
    EXPECT_EQ(-1, second.listener);
    EXPECT_EQ(1, first.shown);
    // A start that only asks (velmo-strell) meets the same instance.
    EXPECT_EQ(ShowAnswer::Shown, AskToShow(ChannelName(prefix)));
    EXPECT_EQ(2, first.shown);

    const std::string other = folder("other");
    EXPECT_EQ(ShowAnswer::NobodyListens, AskToShow(ChannelName(other)));
    // Asking claimed nothing: the channel is still free, and this claim becomes the first. No
    // SingleInstance takes the descriptor here, so the test closes it.
    const ChannelClaim otherPrefix = ClaimChannel(ChannelName(other));
    EXPECT_EQ(Role::First, otherPrefix.role);
    EXPECT_GE(otherPrefix.listener, 0);
    ::close(otherPrefix.listener);
    EXPECT_EQ(2, first.shown);
}

// The asker ends only once the running instance says its window is in front, so that keys
// typed after it ended go to that window.
TEST_F(SingleInstanceTest, TheAnswerWaitsUntilTheWindowIsInFront) {
    const std::string prefix = folder("prefix");
    RunningInstance first(prefix, /*answers=*/false);
    // Asked on another thread, because AskToShow blocks until the answer that this thread gives
    // below.
    auto asked = std::async(std::launch::async, [&] { return AskToShow(ChannelName(prefix)); });
    // Once the count rises the request has arrived, so the 200 ms below measure the wait for the
    // answer and not for the connection.
    while (first.shown == 0)
        QThread::msleep(1);
    EXPECT_EQ(std::future_status::timeout, asked.wait_for(std::chrono::milliseconds(200)));
    first.answerShown();
    EXPECT_EQ(ShowAnswer::Shown, asked.get());

    // A window that never comes to the front keeps nobody waiting for long.
    const auto start = std::chrono::steady_clock::now();
    // Nobody calls answerShown() this time, yet the result is Shown: the request was taken, and
    // the wait ends by itself.
    EXPECT_EQ(ShowAnswer::Shown, AskToShow(ChannelName(prefix)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// Anything but the request is answered by closing the connection, without showing.
TEST_F(SingleInstanceTest, APeerThatSendsSomethingElseIsNotShownAnything) {
    const std::string prefix = folder("prefix");
    RunningInstance first(prefix);
    ASSERT_EQ(Role::First, first.role);
    const std::string path = ChannelName(prefix);
    // A whole line with the wrong word, a long run without a line end, and the right word without
    // its line end: none counts as a request.
    for (const QByteArray& sent : {QByteArray("hide\n"), QByteArray(200, 'x'), QByteArray("show")}) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path is copied without its closing zero, which the zeroed address supplies.
        std::memcpy(address.sun_path, path.data(), path.size());
        ASSERT_EQ(0, ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address));
        // MSG_NOSIGNAL turns a connection closed too early into an error result; otherwise SIGPIPE
        // would end the test program.
        ASSERT_EQ(sent.size(), ::send(fd, sent.constData(), sent.size(), MSG_NOSIGNAL));
        ::shutdown(fd, SHUT_WR);
        char answer[16];
        // 0 is an orderly close and -1 a reset, which can happen when the instance closes with
        // bytes still unread. Both mean that no answer came.
        EXPECT_LE(::recv(fd, answer, sizeof answer, 0), 0) << sent.left(8).toStdString();  // closed, no answer
        ::close(fd);
    }
    EXPECT_EQ(0, first.shown);
    // The bad peers must not have stopped the instance: a proper request still gets through and is
    // the first one counted.
    EXPECT_EQ(Role::HandedOver, ClaimChannel(path).role);
    EXPECT_EQ(1, first.shown);
}

TEST_F(SingleInstanceTest, ASocketLeftByAKilledInstanceIsTakenOver) {
    const std::string prefix = folder("prefix");
    const std::string path = ChannelName(prefix);
    // Bound and never unlinked, as a process killed while listening leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    ASSERT_EQ(0, ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address));
    ::close(fd);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));

    // The socket file exists but has no listener behind it, so connecting is refused and the asker
    // learns that nobody runs.
    EXPECT_EQ(ShowAnswer::NobodyListens, AskToShow(path));
    {
        const ChannelClaim next = ClaimChannel(path);
        EXPECT_EQ(Role::First, next.role);
        SingleInstance running(path, next.listener);
        EXPECT_TRUE(running.listening());
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));  // the instance took it with it
    // Starts with no socket file at all, after the clean end above, where the claim before had to
    // replace a stale one.
    RunningInstance again(prefix);
    EXPECT_EQ(Role::First, again.role);
}

}  // namespace
