#include "platform/desktop/window_place.h"
#include "platform/desktop/sway_ipc.h"
#include "tests/platform/desktop/fake_sway.h"
#include "tests/support/environment_value.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using testing_support::FakeSway;
using testing_support::Frame;
using testing_support::SwayMessage;
using testing_support::SwayReply;
namespace sway_message = platform::desktop::sway_message;
namespace sway_event = platform::desktop::sway_event;

std::string Window(int id, long pid, const char* name) {
    return "{\"id\": " + std::to_string(id) + ", \"pid\": " + std::to_string(pid) + ", \"name\": \"" + name +
           "\", \"rect\": {\"x\": 30, \"y\": 65}, \"deco_rect\": {\"height\": 25}, \"nodes\": [], \"floating_nodes\": []}";
}

std::string Tree(const std::string& floating) {
    return "{\"id\": 1, \"nodes\": [{\"id\": 2, \"nodes\": [], \"floating_nodes\": [" + floating + "]}]}";
}

// The process's sway client lives as long as the process: its socket's name stays the same.
class WindowPlaceTest : public ::testing::Test {
protected:
    static std::string path() {
        static QTemporaryDir dir;
        return dir.filePath(QStringLiteral("sway.sock")).toStdString();
    }
    const testing_support::EnvironmentValue socket_{"SWAYSOCK", QByteArray::fromStdString(path())};
};

std::vector<std::string> Commands(FakeSway& sway) {
    std::vector<std::string> commands;
    for (const SwayMessage& message : sway.messages())
        if (message.type == sway_message::RunCommand)
            commands.push_back(message.payload);
    return commands;
}

// The bar goes to its saved place once, when sway first tells of it: in its window event, or
// in the tree read once the subscription holds; another program's window, or ours under
// another title, moves nothing; and sway is never asked again and again.
TEST_F(WindowPlaceTest, TheSavedPlaceOnSwaysFirstWordOfTheWindow) {
    const long pid = ::getpid();
    const struct {
        const char* what;
        std::string tree;
        std::vector<std::string> events;
    } cases[] = {
        {"told by its new event", Tree(""),
         {R"({"change": "new", "container": )" + Window(4, pid + 1, "Velmo Strell") + "}",
          R"({"change": "new", "container": )" + Window(5, pid, "Other") + "}",
          R"({"change": "new", "container": )" + Window(9, pid, "Velmo Strell") + "}",
          R"({"change": "focus", "container": )" + Window(9, pid, "Velmo Strell") + "}"}},
        {"told by its focus event", Tree(""),
         {R"({"change": "title", "container": )" + Window(9, pid, "Velmo Strell") + "}",
          R"({"change": "focus", "container": )" + Window(9, pid, "Velmo Strell") + "}"}},
        {"mapped before the subscription held", Tree(Window(9, pid, "Velmo Strell")), {}},
    };
    for (const auto& c : cases) {
        QTest::qWait(50);  // the client hears the last fake's end
        FakeSway sway(path(), [&](const SwayMessage& message) -> std::vector<SwayReply> {
            if (message.type == sway_message::Subscribe)
                return {Frame(2, R"({"success": true})")};
            if (message.type == sway_message::GetTree)
                return {Frame(4, c.tree)};
            return {Frame(0, R"([{"success": true}])")};
        });
        QWidget window;
        window.setWindowTitle(QStringLiteral("Velmo Strell"));
        window.move(200, 500);
        platform::desktop::KeepPlaceWhenShown(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return sway.messages().size() >= 2; }, 5000)) << c.what;
        for (const std::string& event : c.events)
            sway.broadcast(platform::desktop::SwayFrameBytes(sway_event::Window, QByteArray::fromStdString(event)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Commands(sway).empty(); }, 5000)) << c.what;
        QTest::qWait(100);
        EXPECT_EQ(std::vector<std::string>{"[con_id=9] move absolute position 200 500"}, Commands(sway)) << c.what;
        EXPECT_EQ(3u, sway.messages().size()) << c.what;  // subscribe, the tree once, the move
    }
}

// The place to save comes from sway's tree, without waiting; sway not answering in time
// gives what Qt knows (off Wayland) at the client's deadline.
TEST_F(WindowPlaceTest, ThePlaceToSaveAsSwayTellsIt) {
    const long pid = ::getpid();
    for (const bool answers : {true, false}) {
        QTest::qWait(50);  // the client hears the last fake's end
        FakeSway sway(path(), [&](const SwayMessage& message) -> std::vector<SwayReply> {
            if (!answers)
                return {};
            if (message.type == sway_message::Subscribe)
                return {Frame(2, R"({"success": true})")};
            return {Frame(4, Tree(Window(9, pid, "Velmo Strell")))};
        });
        QWidget window;
        window.setWindowTitle(QStringLiteral("Velmo Strell"));
        window.move(200, 500);
        std::optional<std::optional<QPoint>> told;
        platform::desktop::WhenPlaceKnown(&window, [&](std::optional<QPoint> place) { told = place; });
        EXPECT_FALSE(told);
        ASSERT_TRUE(QTest::qWaitFor([&] { return told.has_value(); }, 5000));
        EXPECT_EQ(answers ? QPoint(30, 40) : QPoint(200, 500), *told);
    }
}

}  // namespace
