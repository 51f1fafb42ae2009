#include "platform/instance/single_instance.h"
#include "tests/support/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using platform::instance::ChannelName;
using platform::instance::SingleInstance;
using Role = SingleInstance::Role;

// An instance that runs its own event loop, as a launcher in another process would.
class RunningInstance {
public:
    explicit RunningInstance(const QString& key) : instance_(new SingleInstance(key)) {
        QObject::connect(instance_, &SingleInstance::showRequested, instance_, [this] { ++shown; },
                         Qt::DirectConnection);
        instance_->moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(instance_, [this] { role = instance_->Claim(); }, Qt::BlockingQueuedConnection);
    }
    ~RunningInstance() {
        QMetaObject::invokeMethod(instance_, [this] { delete instance_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    Role role = Role::Unanswered;
    std::atomic<int> shown{0};

private:
    QThread thread_;
    SingleInstance* instance_;
};

class SingleInstanceTest : public ::testing::Test {
protected:
    QString folder(const char* name) {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(SingleInstanceTest, OneFolderHowEverSpeltIsOneChannel) {
    const QString prefix = folder("prefix");
    folder("prefix/sub");
    ASSERT_TRUE(QFile::link(prefix, dir_.filePath(QStringLiteral("alias"))));
    const QString name = ChannelName(prefix);
    for (const QString& spelling : {prefix + QLatin1Char('/'), prefix + QStringLiteral("/sub/.."),
                                    dir_.filePath(QStringLiteral("alias"))})
        EXPECT_EQ(name, ChannelName(spelling)) << spelling.toStdString();
    EXPECT_NE(name, ChannelName(folder("other")));
    EXPECT_LT(name.toUtf8().size(), int(sizeof(sockaddr_un::sun_path)));
}

TEST_F(SingleInstanceTest, ALaterStartHandsOverToTheRunningOne) {
    const QString prefix = folder("prefix");
    RunningInstance first(prefix);
    ASSERT_EQ(Role::First, first.role);

    SingleInstance second(dir_.filePath(QStringLiteral("prefix/")));
    EXPECT_EQ(Role::HandedOver, second.Claim());
    EXPECT_FALSE(second.listening());
    EXPECT_EQ(1, first.shown);

    SingleInstance otherPrefix(folder("other"));
    EXPECT_EQ(Role::First, otherPrefix.Claim());
    EXPECT_TRUE(otherPrefix.listening());
    EXPECT_EQ(1, first.shown);
}

// Anything but the request is answered by closing the connection, without showing.
TEST_F(SingleInstanceTest, APeerThatSendsSomethingElseIsNotShownAnything) {
    const QString prefix = folder("prefix");
    RunningInstance first(prefix);
    ASSERT_EQ(Role::First, first.role);
    const QByteArray path = ChannelName(prefix).toUtf8();
    for (const QByteArray& sent : {QByteArray("hide\n"), QByteArray(200, 'x'), QByteArray("show")}) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), path.size());
        ASSERT_EQ(0, ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address));
        ASSERT_EQ(sent.size(), ::send(fd, sent.constData(), sent.size(), MSG_NOSIGNAL));
        ::shutdown(fd, SHUT_WR);
        char answer[16];
        EXPECT_LE(::recv(fd, answer, sizeof answer, 0), 0) << sent.left(8).toStdString();  // closed, no answer
        ::close(fd);
    }
    EXPECT_EQ(0, first.shown);
    SingleInstance second(prefix);
    EXPECT_EQ(Role::HandedOver, second.Claim());
    EXPECT_EQ(1, first.shown);
}

TEST_F(SingleInstanceTest, ASocketLeftByAKilledInstanceIsTakenOver) {
    const QString prefix = folder("prefix");
    const QByteArray path = ChannelName(prefix).toUtf8();
    // Bound and never unlinked, as a process killed while listening leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    ASSERT_EQ(0, ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address));
    ::close(fd);
    ASSERT_TRUE(QFile::exists(QString::fromUtf8(path)));

    {
        SingleInstance next(prefix);
        EXPECT_EQ(Role::First, next.Claim());
        EXPECT_TRUE(next.listening());
    }
    RunningInstance again(prefix);  // and the socket it made is gone with it
    EXPECT_EQ(Role::First, again.role);
}

}  // namespace
