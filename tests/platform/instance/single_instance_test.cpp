#include "platform/instance/channel/channel_claim.h"
#include "platform/instance/channel/channel_name.h"
#include "platform/instance/channel/channel_socket.h"
#include "platform/instance/channel/summon_request.h"
#include "platform/instance/single_instance.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using platform::desktop::ActivationTokens;
using platform::instance::AskToShow;
using platform::instance::ChannelClaim;
using platform::instance::ChannelName;
using platform::instance::ClaimChannel;
using platform::instance::ShowAnswer;
using platform::instance::SingleInstance;
using Role = ChannelClaim::Role;

const ActivationTokens NoTokens;

// An instance that runs its own event loop, as a launcher in another process would. It
// answers a request at once (that its window has the focus, or that it got none) unless told
// to keep the asker waiting.
class RunningInstance {
public:
    enum class Answers { Focused, Refused, Never };
    explicit RunningInstance(const std::string& key, Answers answers = Answers::Focused)
        : channel_(ChannelName(key)) {
        const ChannelClaim claim = ClaimChannel(channel_, NoTokens);
        role = claim.role;
        instance_ = new SingleInstance(channel_, claim.listener);
        QObject::connect(
            instance_, &SingleInstance::showRequested, instance_,
            [this, answers](const ActivationTokens& tokens) {
                received.push_back(tokens);
                ++shown;
                if (answers != Answers::Never)
                    instance_->answerSummons(answers == Answers::Focused);
            },
            Qt::DirectConnection);
        instance_->moveToThread(&thread_);
        thread_.start();
    }
    ~RunningInstance() {
        QMetaObject::invokeMethod(instance_, [this] { delete instance_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    void answerSummons(bool focused) {
        QMetaObject::invokeMethod(
            instance_, [this, focused] { instance_->answerSummons(focused); }, Qt::BlockingQueuedConnection);
    }
    // Runs on the instance's thread without waiting for it.
    void run(std::function<void()> work) { QMetaObject::invokeMethod(instance_, std::move(work), Qt::QueuedConnection); }
    Role role = Role::Unanswered;
    std::atomic<int> shown{0};
    std::vector<ActivationTokens> received;  // read once the asker has its answer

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

    const ChannelClaim second = ClaimChannel(ChannelName(prefix + "/"), NoTokens);
    EXPECT_EQ(Role::HandedOver, second.role);
    EXPECT_EQ(ShowAnswer::Focused, second.answer);
    EXPECT_EQ(-1, second.listener);
    EXPECT_EQ(1, first.shown);
    // A start that only asks (velmo-strell) meets the same instance.
    EXPECT_EQ(ShowAnswer::Focused, AskToShow(ChannelName(prefix), NoTokens));
    EXPECT_EQ(2, first.shown);

    const std::string other = folder("other");
    EXPECT_EQ(ShowAnswer::NobodyListens, AskToShow(ChannelName(other), NoTokens));
    const ChannelClaim otherPrefix = ClaimChannel(ChannelName(other), NoTokens);
    EXPECT_EQ(Role::First, otherPrefix.role);
    EXPECT_GE(otherPrefix.listener, 0);
    ::close(otherPrefix.listener);
    EXPECT_EQ(2, first.shown);
}

// The asker ends only once the running instance says its window is in front, so that keys
// typed after it ended go to that window.
TEST_F(SingleInstanceTest, TheAnswerWaitsUntilTheWindowIsInFront) {
    const std::string prefix = folder("prefix");
    RunningInstance first(prefix, RunningInstance::Answers::Never);
    auto asked = std::async(std::launch::async, [&] { return AskToShow(ChannelName(prefix), NoTokens); });
    while (first.shown == 0)
        QThread::msleep(1);
    EXPECT_EQ(std::future_status::timeout, asked.wait_for(std::chrono::milliseconds(200)));
    first.answerSummons(true);
    EXPECT_EQ(ShowAnswer::Focused, asked.get());

    // A window that never gets the focus keeps nobody waiting for long, and is not called
    // focused: the asker can say so within two seconds of its start.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ShowAnswer::Refused, AskToShow(ChannelName(prefix), NoTokens));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900));
}

// One deadline per summon, from the moment its request is read: an answer after it comes too
// late (the asker was told "refused"), and what worked on the summon goes with the answer.
TEST_F(SingleInstanceTest, ASummonHasOneDeadlineAndItsWorkEndsWithTheAnswer) {
    const std::string channel = ChannelName(folder("prefix"));
    const ChannelClaim claim = ClaimChannel(channel, NoTokens);
    SingleInstance instance(channel, claim.listener);
    QPointer<QObject> work;
    bool lateAnswerGiven = false;
    QObject::connect(&instance, &SingleInstance::showRequested, &instance,
                     [&](const ActivationTokens&, platform::instance::SummonAnswer* answer) {
                         EXPECT_GT(answer->deadline().remainingTime(), 1000);
                         EXPECT_LE(answer->deadline().remainingTime(), 1500);
                         work = new QObject(answer);
                         QTimer::singleShot(1700, [&] { lateAnswerGiven = true; instance.answerSummons(true); });
                     });
    const auto start = std::chrono::steady_clock::now();
    auto asked = std::async(std::launch::async, [&] { return AskToShow(channel, NoTokens); });
    while (asked.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(ShowAnswer::Refused, asked.get());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(work.isNull());
    EXPECT_FALSE(lateAnswerGiven);
}

// A running instance whose thread is stuck keeps the asker no longer than two seconds.
TEST_F(SingleInstanceTest, AStuckInstanceKeepsTheAskerNoLongerThanTwoSeconds) {
    const std::string prefix = folder("prefix");
    RunningInstance first(prefix, RunningInstance::Answers::Never);
    std::atomic<bool> release{false};
    first.run([&release] {
        while (!release)
            QThread::msleep(5);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ShowAnswer::Unanswered, AskToShow(ChannelName(prefix), NoTokens));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
    release = true;
}

TEST_F(SingleInstanceTest, ARefusedFocusIsToldToTheAsker) {
    const std::string prefix = folder("prefix");
    RunningInstance first(prefix, RunningInstance::Answers::Refused);
    EXPECT_EQ(ShowAnswer::Refused, AskToShow(ChannelName(prefix), NoTokens));
    const ChannelClaim second = ClaimChannel(ChannelName(prefix), NoTokens);
    EXPECT_EQ(Role::HandedOver, second.role);
    EXPECT_EQ(ShowAnswer::Refused, second.answer);
    EXPECT_EQ(platform::instance::RefusedFocusLine("velmo-strell"),
              "velmo-strell: the desktop refused the focus: the launcher's bar is shown but does not have the "
              "keyboard focus\n");
}

// The caller's tokens reach the running instance as they were, whatever bytes a desktop put
// in them; a start with none hands over none.
TEST_F(SingleInstanceTest, TheCallersTokensReachTheRunningInstance) {
    const std::string prefix = folder("prefix");
    RunningInstance first(prefix);
    const std::vector<ActivationTokens> cases{
        {},
        {"4f1c2e0a9b8d7c6e5f4a3b2c1d0e9f8a", ""},
        {"", "gnome-shell/xterm/1234-0-host_TIME40711"},
        {"token with spaces %41 and \xc3\xa9", "id=with=equals%"},
        {std::string(platform::instance::LongestToken, 't'), std::string(platform::instance::LongestToken, 's')},
    };
    for (const ActivationTokens& tokens : cases)
        EXPECT_EQ(ShowAnswer::Focused, AskToShow(ChannelName(prefix), tokens));
    EXPECT_EQ(Role::HandedOver, ClaimChannel(ChannelName(prefix), cases[2]).role);
    ASSERT_EQ(cases.size() + 1, first.received.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i], first.received[i]) << i;
    EXPECT_EQ(cases[2], first.received.back());
}

// A token no desktop would make (too long, control bytes) is not passed on; the summon is.
TEST_F(SingleInstanceTest, ATokenNoDesktopMakesIsLeftOut) {
    const std::string prefix = folder("prefix");
    RunningInstance first(prefix);
    const ActivationTokens odd{std::string(platform::instance::LongestToken + 1, 't'), "line\nbreak"};
    EXPECT_EQ(ShowAnswer::Focused, AskToShow(ChannelName(prefix), odd));
    ASSERT_EQ(1u, first.received.size());
    EXPECT_EQ(NoTokens, first.received[0]);
}

// Anything but the request is answered by closing the connection, without showing.
TEST_F(SingleInstanceTest, APeerThatSendsSomethingElseIsNotShownAnything) {
    const std::string prefix = folder("prefix");
    RunningInstance first(prefix);
    ASSERT_EQ(Role::First, first.role);
    const std::string path = ChannelName(prefix);
    for (const QByteArray& sent :
         {QByteArray("hide\n"), QByteArray(200, 'x'), QByteArray("show"), QByteArray("summon"),
          QByteArray("summon XDG_ACTIVATION_TOKEN=a XDG_ACTIVATION_TOKEN=b\n"), QByteArray("summon =a\n"),
          QByteArray("summon DESKTOP_STARTUP_ID=%4\n"), QByteArray("summons\n"), QByteArray(9000, 'x') + '\n'}) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.data(), path.size());
        ASSERT_EQ(0, ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address));
        ASSERT_EQ(sent.size(), ::send(fd, sent.constData(), sent.size(), MSG_NOSIGNAL));
        ::shutdown(fd, SHUT_WR);
        char answer[16];
        EXPECT_LE(::recv(fd, answer, sizeof answer, 0), 0) << sent.left(8).toStdString();  // closed, no answer
        ::close(fd);
    }
    EXPECT_EQ(0, first.shown);
    EXPECT_EQ(Role::HandedOver, ClaimChannel(path, NoTokens).role);
    EXPECT_EQ(1, first.shown);
}

// The launcher of the version before this one, as it answers: "show" alone is its request,
// anything else closes the connection unanswered. It reads in pieces of 64 bytes, as it did.
class EarlierVersionInstance {
public:
    explicit EarlierVersionInstance(const std::string& channel)
        : listener_(platform::instance::ListenOn(channel)), thread_([this] { Serve(); }) {}
    ~EarlierVersionInstance() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    std::atomic<int> shown{0};
    std::atomic<int> closedUnanswered{0};

private:
    void Serve() {
        while (!stop_) {
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) {
                QThread::msleep(1);
                continue;
            }
            std::string line;
            char chunk[64];
            ssize_t got;
            while ((got = ::recv(fd, chunk, sizeof chunk, 0)) > 0) {
                line.append(chunk, static_cast<std::size_t>(got));
                if (line.find('\n') != std::string::npos || line.size() > 64)
                    break;
            }
            if (line == "show\n") {
                ++shown;
                ::send(fd, "shown\n", 6, MSG_NOSIGNAL);
            } else {
                ++closedUnanswered;
            }
            ::close(fd);
        }
    }
    int listener_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// After an upgrade the launcher still running is the earlier version: a new start summons it
// all the same, tokens or none, in the words it knows.
TEST_F(SingleInstanceTest, TheEarlierVersionStillRunningIsShown) {
    const std::string channel = ChannelName(folder("prefix"));
    EarlierVersionInstance earlier(channel);
    EXPECT_EQ(ShowAnswer::Shown, AskToShow(channel, NoTokens));
    EXPECT_EQ(ShowAnswer::Shown, AskToShow(channel, {std::string(300, 'w'), "id_TIME5"}));
    const ChannelClaim claim = ClaimChannel(channel, {"w", ""});
    EXPECT_EQ(Role::HandedOver, claim.role);
    EXPECT_EQ(ShowAnswer::Shown, claim.answer);
    EXPECT_EQ(3, earlier.shown);
    EXPECT_EQ(3, earlier.closedUnanswered);
}

// A start of the earlier version asks "show" and is answered "shown", focus or none.
TEST_F(SingleInstanceTest, AStartOfTheEarlierVersionIsAnsweredAsBefore) {
    const std::string prefix = folder("prefix");
    for (const auto answers : {RunningInstance::Answers::Focused, RunningInstance::Answers::Refused}) {
        RunningInstance first(prefix, answers);
        platform::instance::Descriptor socket(platform::instance::ConnectTo(ChannelName(prefix)));
        ASSERT_GE(socket.get(), 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        ASSERT_TRUE(platform::instance::SendAll(socket.get(), "show\n", deadline));
        EXPECT_EQ("shown\n", platform::instance::ReceiveLine(socket.get(), deadline).text);
        ASSERT_EQ(1u, first.received.size());
        EXPECT_EQ(NoTokens, first.received[0]);
    }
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

    EXPECT_EQ(ShowAnswer::NobodyListens, AskToShow(path, NoTokens));
    {
        const ChannelClaim next = ClaimChannel(path, NoTokens);
        EXPECT_EQ(Role::First, next.role);
        SingleInstance running(path, next.listener);
        EXPECT_TRUE(running.listening());
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));  // the instance took it with it
    RunningInstance again(prefix);
    EXPECT_EQ(Role::First, again.role);
}

}  // namespace
