/*
 * Checks that a window gets the focus through sway's IPC even when sway does not know it yet. A
 * fake sway answers over a real socket, and its tree stays empty until the focus command arrives.
 * The client subscribes and reads the tree, waits for the window's event, sends the command, and
 * reports the focus after reading the tree again.
 */
#include "platform/desktop/sway_focus.h"
#include "platform/desktop/sway_ipc.h"
#include "tests/platform/desktop/fake_sway.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>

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

// The window as sway would list it: id 7, which the focus command must name, with this process's
// pid and the title set below.
std::string OwnWindow(bool focused) {
    return R"({"id": 7, "pid": )" + std::to_string(::getpid()) + R"(, "name": "Velmo Strell", "focused": )" +
           (focused ? "true" : "false") + R"(, "rect": {}, "deco_rect": {}, "nodes": [], "floating_nodes": []})";
}

// A window shown just now is focused once sway tells of it (its "new" event), and the focus is
// reported on sway's word, read after the focus command.
TEST(SwayFocusTest, FocusesTheWindowOnceSwayHasIt) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("sway.sock")).toStdString();
    std::atomic<bool> focusAsked{false};
    FakeSway sway(path, [&](const SwayMessage& message) -> std::vector<SwayReply> {
        if (message.type == sway_message::Subscribe)
            return {Frame(message.type, R"({"success": true})")};
        // The window shows up in the tree only after the command, and then as focused.
        if (message.type == sway_message::GetTree)
            return {Frame(message.type, R"({"id": 1, "nodes": [], "floating_nodes": [)" +
                                            (focusAsked ? OwnWindow(true) : std::string()) + "]}")};
        focusAsked = message.payload == "[con_id=7] focus";
        return {Frame(message.type, R"([{"success": true}])")};
    });
    SwayIpc client(QString::fromStdString(path), 1000ms);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Velmo Strell"));
    platform::desktop::ActivationRequest* request = platform::desktop::FocusThroughSway(&window, client, &window);
    QSignalSpy focused(request, &platform::desktop::ActivationRequest::focused);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sway.messages().size() >= 2; }, 5000));  // subscribed, tree read
    // Gives a report made too early the time to show itself.
    QTest::qWait(50);
    EXPECT_EQ(0, focused.count());
    // The event says the window is not focused, so the report has to rest on the tree read after
    // the command.
    sway.broadcast(platform::desktop::SwayFrameBytes(
        sway_event::Window, QByteArray::fromStdString(R"({"change": "new", "container": )" + OwnWindow(false) + "}")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return focused.count() == 1; }, 5000));
    EXPECT_TRUE(focusAsked);
}

}  // namespace
