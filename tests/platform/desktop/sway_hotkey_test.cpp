/*
 * Runs SwayHotkey against a FakeSway on a socket in a temporary folder and checks two things: what
 * its callbacks are told, and which commands reached the fake. A grab weighs the config text the
 * fake hands out, then binds the combination or reports why it did not. Answers and events reach
 * the client through Qt's event loop, so the tests wait with qWaitFor before checking, and add a
 * short fixed wait where nothing more should come. A test that needs its own config text sets it
 * before it grabs.
 */
#include "platform/desktop/sway_hotkey.h"
#include "platform/desktop/sway_ipc.h"
#include "tests/platform/desktop/fake_sway.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <mutex>

namespace {

using namespace std::chrono_literals;
using platform::desktop::ActivationTokens;
using platform::desktop::GrabOutcome;
using platform::desktop::HotkeyOwner;
using platform::desktop::KeyCombination;
using platform::desktop::SwayHotkey;
using platform::desktop::SwayIpc;
using testing_support::FakeSway;
using testing_support::Frame;
using testing_support::SwayMessage;
using testing_support::SwayReply;
namespace sway_message = platform::desktop::sway_message;
namespace sway_event = platform::desktop::sway_event;

// Spelled Ctrl+Mod1+space in the commands expected below.
const KeyCombination CtrlAltSpace{platform::desktop::Control | platform::desktop::Alt, XKB_KEY_space};

// sway answering as sway 1.7 does, with the config text the test sets.
class SwayHotkeyTest : public ::testing::Test {
protected:
    SwayHotkeyTest()
        : sway_(path(), [this](const SwayMessage& message) -> std::vector<SwayReply> {
              switch (message.type) {
              case sway_message::Subscribe:
                  return {Frame(message.type, R"({"success": true})")};
              case sway_message::GetVersion:
                  return {Frame(message.type, R"({"loaded_config_file_name": "/nowhere/sway/config"})")};
              case sway_message::GetConfig: {
                  std::lock_guard lock(mutex_);
                  // The text goes into the JSON string as it is, so it must already be escaped: a
                  // bare quote or a real line break in it would spoil the reply.
                  return {Frame(message.type, R"({"config": ")" + config_ + R"("})")};
              }
              // Commands end up here: one result, successful, so a bind or unbind is never
              // refused.
              default:
                  return {Frame(message.type, R"([{"success": true}])")};
              }
          }),
          client_(QString::fromStdString(path()), 1000ms) {}

    std::string path() const { return dir_.filePath(QStringLiteral("sway.sock")).toStdString(); }
    void setConfig(const std::string& text) {
        std::lock_guard lock(mutex_);
        config_ = text;
    }
    std::unique_ptr<SwayHotkey> hotkey() {
        // The last argument gives back an empty list whatever it is asked, so no config file comes
        // in that way.
        return std::make_unique<SwayHotkey>(HotkeyOwner{QStringLiteral("velmo-strell-test"), {}, {}}, &client_,
                                            QString::fromStdString(path()),
                                            [](const QString&, const QString&) { return QList<platform::desktop::SwayConfigFile>(); });
    }
    // The commands sway was asked to run, in order, with the connection each came on.
    std::vector<std::pair<int, std::string>> commands() {
        // Subscriptions and queries are left out, so the tests can count binds and unbinds alone.
        std::vector<std::pair<int, std::string>> out;
        for (const SwayMessage& message : sway_.messages())
            if (message.type == sway_message::RunCommand)
                out.emplace_back(message.connection, message.payload);
        return out;
    }
    void event(std::uint32_t type, const std::string& payload) {
        sway_.broadcast(platform::desktop::SwayFrameBytes(type, QByteArray::fromStdString(payload)));
    }

    // The order matters: path() needs dir_, and the fake's handler uses mutex_ and config_, so
    // these come before sway_. Destruction runs backwards, so the client goes first and the fake
    // goes before the state its handler reads.
    QTemporaryDir dir_;
    std::mutex mutex_;
    std::string config_ = "output HEADLESS-1 resolution 1280x800";
    FakeSway sway_;
    SwayIpc client_;
};

// The binding made at run time, each press of it heard (and no other binding's), made again
// after a reload, and taken back at release and at the end, then on a connection of its own
// that waits for sway's answer.
TEST_F(SwayHotkeyTest, BindsHearsRebindsAndUnbinds) {
    auto key = hotkey();
    std::vector<GrabOutcome> told;
    std::vector<ActivationTokens> presses;
    key->grab(CtrlAltSpace, [&](const ActivationTokens& tokens) { presses.push_back(tokens); },
              [&](GrabOutcome outcome) { told.push_back(outcome); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }, 5000));
    EXPECT_EQ(std::vector{GrabOutcome::Grabbed}, told);
    // The nop does nothing in sway but carries the owner's name, which is how a binding event is
    // known to be this hotkey's.
    const std::pair<int, std::string> bind{1, "bindsym Ctrl+Mod1+space nop velmo-strell-test"};
    EXPECT_EQ((std::vector{bind}), commands());

    // The other owner's event goes out first. Were it taken for a press, the count after the wait
    // would be 2, not 1.
    event(sway_event::Binding, R"({"change": "run", "binding": {"command": "nop velmo-strell-other"}})");
    event(sway_event::Binding, R"({"change": "run", "binding": {"command": "nop velmo-strell-test"}})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !presses.empty(); }, 5000));
    QTest::qWait(50);
    ASSERT_EQ(1u, presses.size());
    // A press heard this way brings no activation tokens, only the mark that it came from our own
    // binding.
    EXPECT_TRUE(presses[0].ownBinding);
    EXPECT_TRUE(presses[0].wayland.empty() && presses[0].startupId.empty());

    event(sway_event::Workspace, R"({"change": "reload"})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return commands().size() == 2; }, 5000));
    EXPECT_EQ((std::vector{bind, bind}), commands());
    EXPECT_EQ(1u, told.size());  // told once, at the grab

    key->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return commands().size() == 3; }, 5000));
    EXPECT_EQ((std::pair<int, std::string>{1, "unbindsym Ctrl+Mod1+space"}), commands().back());
    // The same event that counted as a press before the release must now be ignored.
    event(sway_event::Binding, R"({"change": "run", "binding": {"command": "nop velmo-strell-test"}})");
    QTest::qWait(50);
    EXPECT_EQ(1u, presses.size());

    key->grab(CtrlAltSpace, {}, [&](GrabOutcome outcome) { told.push_back(outcome); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.size() == 2; }, 5000));
    key.reset();  // as at the end of the process: no event loop runs any more
    // Read with no wait in between: the destructor must have got the unbind through before it
    // returned. It cannot lean on connection 1, whose answers need the event loop.
    const auto last = commands().back();
    EXPECT_EQ("unbindsym Ctrl+Mod1+space", last.second);
    EXPECT_NE(1, last.first);
}

// A combination the user's config binds is left to it: nothing is bound, nothing unbound.
TEST_F(SwayHotkeyTest, LeavesTheUsersBindingAlone) {
    // The \n is two characters in this raw string, and becomes a line break when the JSON is read.
    // With $mod replaced, the line binds Control+Mod1+Space, which must match Ctrl+Mod1+space
    // although the modifier's name and the key's case differ.
    setConfig(R"(set $mod Mod1\nbindsym Control+$mod+Space exec foot)");
    auto key = hotkey();
    std::vector<GrabOutcome> told;
    key->grab(CtrlAltSpace, {}, [&](GrabOutcome outcome) { told.push_back(outcome); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }, 5000));
    EXPECT_EQ(std::vector{GrabOutcome::HeldElsewhere}, told);
    // Releasing and destroying after a refused grab must send no unbindsym, which would take the
    // user's own binding away.
    key->release();
    key.reset();
    QTest::qWait(50);
    EXPECT_TRUE(commands().empty());
}

// The us layout has no key for adiaeresis, so the grab is turned down before any bind command is
// sent.
TEST_F(SwayHotkeyTest, AKeyNoKeyboardHas) {
    setConfig("input * xkb_layout us");
    auto key = hotkey();
    std::vector<GrabOutcome> told;
    key->grab(KeyCombination{platform::desktop::Control, XKB_KEY_adiaeresis}, {},
              [&](GrabOutcome outcome) { told.push_back(outcome); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }, 5000));
    EXPECT_EQ(std::vector{GrabOutcome::NoSuchKey}, told);
    EXPECT_TRUE(commands().empty());
}

// With no client the outcome is told inside grab itself: it is checked at once, and no event loop
// runs.
TEST(SwayHotkeyWithoutSwayTest, Unavailable) {
    SwayHotkey key(HotkeyOwner{QStringLiteral("velmo-strell-test"), {}, {}}, nullptr, {}, {});
    std::vector<GrabOutcome> told;
    key.grab(CtrlAltSpace, {}, [&](GrabOutcome outcome) { told.push_back(outcome); });
    EXPECT_EQ(std::vector{GrabOutcome::Unavailable}, told);
}

}  // namespace
