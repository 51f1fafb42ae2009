/*
 * Checks SwayIpc against a FakeSway whose replies are written in the test, then the helpers that
 * search sway's tree and word a move command. Callbacks fill local variables while qWaitFor runs
 * the event loop, and sway.messages() then shows what was sent, as connection, type and payload.
 * In those lists type 0 is a command, 2 a subscription and 4 a request for the tree. Connection 2
 * means that the client dropped its first connection and made another, where it must subscribe
 * again before anything else.
 */
#include "platform/desktop/sway_ipc.h"
#include "tests/platform/desktop/fake_sway.h"
#include "tests/support/environment_value.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using platform::desktop::SwayIpc;
using testing_support::FakeSway;
using testing_support::Frame;
using testing_support::SwayMessage;
using testing_support::SwayReply;
namespace sway_message = platform::desktop::sway_message;
namespace sway_event = platform::desktop::sway_event;

// How long the clients here wait for a reply. It is short so that the tests can sit out whole
// deadlines; a reply held for three times this, 900 ms, is surely late.
constexpr auto Patience = 300ms;

// One question's outcome, as the callback got it.
struct Outcome {
    // Kept apart from reply, because an empty reply is also an answer: without this flag, "failed"
    // and "not answered yet" would look the same.
    bool answered = false;
    std::optional<QJsonDocument> reply;
};

// The callback keeps a reference, so the outcome must live until the question is answered.
SwayIpc::Answer Into(Outcome& outcome) {
    return [&outcome](std::optional<QJsonDocument> reply) {
        outcome.answered = true;
        outcome.reply = std::move(reply);
    };
}

class SwayIpcTest : public ::testing::Test {
protected:
    // The fixture holds only the folder: the tests make their own fake, or none, at this path.
    std::string path() const { return dir_.filePath(QStringLiteral("sway.sock")).toStdString(); }
    QTemporaryDir dir_;
};

// Replies answer the questions in the order asked; events between them go to the listeners
// only; a subscription is renewed on a connection made again.
TEST_F(SwayIpcTest, RepliesInOrderAndEventsBesideThem) {
    FakeSway sway(path(), [](const SwayMessage& message) -> std::vector<SwayReply> {
        if (message.type == sway_message::Subscribe)
            return {Frame(2, R"({"success": true})")};
        // The event goes out just ahead of the tree's reply, while the question is open. It must
        // reach the listeners and not be taken for the answer.
        if (message.type == sway_message::GetTree)
            return {Frame(sway_event::Window, R"({"change": "focus"})"), Frame(4, R"({"id": 1})")};
        // A command line can hold several commands, with one result each. It counts as run only if
        // all succeeded, so one failure in two makes "bad" false.
        return {Frame(0, message.payload == "good" ? R"([{"success": true}, {"success": true}])"
                                                    : R"([{"success": true}, {"success": false}])")};
    });
    SwayIpc client(QString::fromStdString(path()), Patience);
    std::vector<QString> events;
    QObject::connect(&client, &SwayIpc::eventArrived, [&](std::uint32_t type, const QJsonObject& event) {
        EXPECT_EQ(sway_event::Window, type);
        events.push_back(event.value(QLatin1String("change")).toString());
    });
    std::optional<bool> subscribed, good, bad;
    Outcome tree;
    // The four questions are put without waiting between them, so the replies have to be matched
    // by order.
    client.subscribe({QStringLiteral("window")}, [&](bool agreed) { subscribed = agreed; });
    client.ask(sway_message::GetTree, {}, Into(tree));
    client.runCommand(QStringLiteral("good"), [&](bool ran) { good = ran; });
    client.runCommand(QStringLiteral("bad"), [&](bool ran) { bad = ran; });
    // Waiting for the last question is enough: replies come in the order asked, so the other three
    // are in by then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bad.has_value(); }, 5000));
    EXPECT_EQ(std::optional(true), subscribed);
    ASSERT_TRUE(tree.reply);
    EXPECT_EQ(1, tree.reply->object().value(QLatin1String("id")).toInt());
    EXPECT_EQ(std::optional(true), good);
    EXPECT_EQ(std::optional(false), bad);
    EXPECT_EQ(std::vector<QString>{QStringLiteral("focus")}, events);
    EXPECT_EQ((std::vector<SwayMessage>{{1, 2, R"(["window"])"}, {1, 4, ""}, {1, 0, "good"}, {1, 0, "bad"}}),
              sway.messages());
}

// A reply later than the patience answers nothing: the question hears "no answer" at its
// deadline, and the next question, on a new connection that hears the same events, gets its own.
TEST_F(SwayIpcTest, ALateReplyNeverAnswersAnotherQuestion) {
    FakeSway sway(path(), [](const SwayMessage& message) -> std::vector<SwayReply> {
        if (message.type == sway_message::Subscribe)
            return {Frame(2, R"({"success": true})")};
        // Held for 900 ms against a patience of 300 ms.
        if (message.payload == "slow")
            return {Frame(0, R"([{"success": true}])", 3 * Patience)};
        // The late reply says success and this one says failure, so a mix-up would show: "next"
        // would come out true.
        return {Frame(0, R"([{"success": false}])")};
    });
    SwayIpc client(QString::fromStdString(path()), Patience);
    client.subscribe({QStringLiteral("binding")});
    std::optional<bool> slow, next;
    const auto asked = std::chrono::steady_clock::now();
    client.runCommand(QStringLiteral("slow"), [&](bool ran) { slow = ran; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.has_value(); }, 5000));
    const auto waited = std::chrono::steady_clock::now() - asked;
    EXPECT_EQ(std::optional(false), slow);
    // Between 300 and 900 ms means that the deadline ended the question, not the reply.
    EXPECT_GE(waited, Patience);
    EXPECT_LT(waited, 3 * Patience);
    client.runCommand(QStringLiteral("next"), [&](bool ran) { next = ran; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return next.has_value(); }, 5000));
    QTest::qWait(static_cast<int>((3 * Patience).count()));  // the slow reply arrives, on the old connection
    EXPECT_EQ(std::optional(false), next);
    // The old connection is given up with its late reply still due. On the new one the
    // subscription goes out before the next command, so no event is missed once that command has
    // run.
    EXPECT_EQ((std::vector<SwayMessage>{{1, 2, R"(["binding"])"}, {1, 0, "slow"}, {2, 2, R"(["binding"])"}, {2, 0, "next"}}),
              sway.messages());
}

// No socket, nobody listening, bytes that are not sway's, a reply to no question, a reply
// that is no JSON: every question is answered, with nothing, and never before ask returns.
TEST_F(SwayIpcTest, EveryQuestionIsAnsweredWhenSwayFails) {
    const struct {
        const char* what;
        std::vector<SwayReply> replies;  // empty: nobody listens
    } cases[] = {
        {"nobody listens", {}},
        {"not sway's bytes", {{"i3-ipX\x02\0\0\0\x04\0\0\0{}", {}}}},
        {"a reply of another type", {Frame(0, "[]")}},
        {"no JSON", {Frame(4, "not json")}},
        {"the connection closed", {{"", {}, true}}},
    };
    for (const auto& c : cases) {
        std::optional<FakeSway> sway;
        // The handler gives the case's replies to whatever message arrives. With no replies there
        // is no fake at all, and connecting fails.
        if (!c.replies.empty())
            sway.emplace(path(), [&](const SwayMessage&) { return c.replies; });
        SwayIpc client(QString::fromStdString(path()), Patience);
        Outcome tree;
        client.ask(sway_message::GetTree, {}, Into(tree));
        // The callback must not run inside ask, even when the failure is known at once, so a
        // caller can finish its own setup first.
        EXPECT_FALSE(tree.answered) << c.what;
        EXPECT_TRUE(QTest::qWaitFor([&] { return tree.answered; }, 5000)) << c.what;
        EXPECT_EQ(std::nullopt, tree.reply) << c.what;
        ::unlink(path().c_str());
    }
    // A client with no socket path keeps the same promise: its question is still answered, with
    // nothing.
    SwayIpc nowhere(QString(), Patience);
    Outcome tree;
    nowhere.ask(sway_message::GetTree, {}, Into(tree));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.answered; }, 5000));
    EXPECT_EQ(std::nullopt, tree.reply);
}

// An event stays subscribed while anyone still takes it; once nobody does, a connection made
// again at once hears only what is still wanted, with nothing asked.
TEST_F(SwayIpcTest, AnEventNobodyTakesAnyMoreIsHeardNoMore) {
    FakeSway sway(path(), [](const SwayMessage& message) -> std::vector<SwayReply> {
        if (message.type == sway_message::Subscribe)
            return {Frame(2, R"({"success": true})")};
        return {Frame(4, "{}")};
    });
    SwayIpc client(QString::fromStdString(path()), Patience);
    // Subscriptions are counted by event: after these two calls "window" is wanted twice and
    // "binding" once.
    client.subscribe({QStringLiteral("window")});
    client.subscribe({QStringLiteral("window"), QStringLiteral("binding")});
    const auto askTree = [&client] {
        Outcome tree;
        client.ask(sway_message::GetTree, {}, Into(tree));
        EXPECT_TRUE(QTest::qWaitFor([&] { return tree.answered; }, 5000));
    };
    // One taker of "window" is left, so nothing changes: the tree is asked for on connection 1.
    client.unsubscribe({QStringLiteral("window")});
    askTree();
    // The last taker is gone. Sway's protocol has no message to end a subscription, so the client
    // connects again and subscribes to "binding" alone. That is the fourth message, after two
    // subscriptions and one tree request.
    client.unsubscribe({QStringLiteral("window")});
    // What is still wanted is heard before anything is asked again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sway.messages().size() == 4; }, 5000));
    std::vector<std::uint32_t> events;
    QObject::connect(&client, &SwayIpc::eventArrived, [&](std::uint32_t type, const QJsonObject&) { events.push_back(type); });
    // Sent before anything is asked on the new connection, to show that it is already listening.
    sway.broadcast(platform::desktop::SwayFrameBytes(sway_event::Binding, R"({"change": "run"})"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !events.empty(); }, 5000));
    askTree();
    EXPECT_EQ((std::vector<SwayMessage>{{1, 2, R"(["window"])"},
                                        {1, 2, R"(["window","binding"])"},
                                        {1, 4, ""},
                                        {2, 2, R"(["binding"])"},
                                        {2, 4, ""}}),
              sway.messages());
    EXPECT_EQ(std::vector<std::uint32_t>{sway_event::Binding}, events);
}

// Without a socket named in SWAYSOCK, session() gives a null pointer and not a client that fails
// later, so its callers must check for one.
TEST_F(SwayIpcTest, SessionClientOnlyWhereSwaysSocketIsNamed) {
    const testing_support::EnvironmentValue socket("SWAYSOCK", QByteArray());
    EXPECT_FALSE(platform::desktop::SwayIpcNamed());
    EXPECT_EQ(nullptr, SwayIpc::session());
}

// Builds one window of sway's tree as JSON. The name is put in unescaped, so it must hold no
// quotes or backslashes. The title bar is always 25 high.
std::string Window(int id, long pid, const char* name, int x, int y) {
    return "{\"id\": " + std::to_string(id) + ", \"pid\": " + std::to_string(pid) + ", \"name\": \"" + name +
           "\", \"rect\": {\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
           "}, \"deco_rect\": {\"x\": 0, \"y\": 0, \"height\": 25}, \"nodes\": [], \"floating_nodes\": []}";
}

// Only this process's window of that title is ours, wherever sway keeps it in its tree;
// the place is its frame's, title bar included.
TEST(SwayTreeTest, OurOwnWindowAndItsFramePlace) {
    const long pid = ::getpid();
    // Three windows, one match: 5 has the title but another process's pid, 7 has our pid but
    // another title, and 9 has both. It sits among the floating windows one level below the root,
    // so the search must go down the tree and look in both lists.
    const std::string tree = "{\"id\": 1, \"nodes\": [{\"id\": 2, \"nodes\": [" + Window(5, pid + 1, "Velmo Strell", 10, 40) +
                             "], \"floating_nodes\": [" + Window(7, pid, "Other", 20, 50) + ", " +
                             Window(9, pid, "Velmo Strell", 640, 325) + "]}]}";
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(tree)).object();
    const auto own = platform::desktop::FindOwnSwayWindow(root, QStringLiteral("Velmo Strell"));
    ASSERT_TRUE(own);
    EXPECT_EQ(9, own->id);
    // The rect starts below the title bar, so the frame's top is 325 - 25 = 300, while x stays
    // 640.
    EXPECT_EQ(QPoint(640, 300), own->framePlace);
    EXPECT_EQ(std::nullopt, platform::desktop::FindOwnSwayWindow(root, QStringLiteral("Nobody")));
    // A negative coordinate goes into the command as it is, since a place may lie above or left of
    // the origin.
    EXPECT_EQ(QStringLiteral("[con_id=9] move absolute position 200 -5"),
              platform::desktop::SwayMoveCommand(9, QPoint(200, -5)));
}

}  // namespace
