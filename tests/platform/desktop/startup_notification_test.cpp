/*
 * Checks the text side of startup notification: the time read out of a startup id, ids made anew,
 * messages with their quoting, and the cutting of a message into pieces for sending. The functions
 * take and return plain strings, so no display is needed.
 */
#include "platform/desktop/startup/startup_notification.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::desktop;

TEST(StartupNotificationTest, TheTimeAnIdCarries) {
    // The digits must run to the end of the id and fit 32 bits: 4294967295 passes, 4294967296
    // gives nothing.
    const struct {
        const char* id;
        std::optional<std::uint32_t> time;
    } cases[] = {
        {"gnome-shell/xterm/1234-0-host_TIME40711", 40711u},
        {"velmos.exe-12-3_TIME4294967295", 4294967295u},
        {"a_TIME1_TIME77", 77u},  // the last mark counts
        {"e3bc69c1-97e9-45d6-9ca0-c20e4ca21e5d_TIME0", std::nullopt},  // no time at all
        {"9334589b782d77a8393e595119dd2e2b", std::nullopt},
        {"x_TIME", std::nullopt},
        {"x_TIME12a", std::nullopt},
        {"x_TIME4294967296", std::nullopt},
        {"x_TIME-5", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.time, TimestampOfStartupId(c.id)) << c.id;
    // An id made here has to be readable by the parser above.
    EXPECT_EQ(std::optional<std::uint32_t>(99), TimestampOfStartupId(NewStartupId("velmos.exe", 42, 7, 99)));
    EXPECT_EQ("velmos.exe-42-7_TIME99", NewStartupId("velmos.exe", 42, 7, 99));
}

// Spaces, quotes, backslashes and an empty value call for quotes; inside them a quote or a
// backslash gets a backslash before it.
TEST(StartupNotificationTest, MessagesQuoteWhatNeedsIt) {
    EXPECT_EQ("remove: ID=abc_TIME5", StartupMessage("remove", {{"ID", "abc_TIME5"}}));
    EXPECT_EQ("new: ID=a NAME=\"Velmo Strell\" SCREEN=0", StartupMessage("new", {{"ID", "a"}, {"NAME", "Velmo Strell"}, {"SCREEN", "0"}}));
    EXPECT_EQ("remove: ID=\"say \\\"hi\\\" \\\\ bye\"", StartupMessage("remove", {{"ID", "say \"hi\" \\ bye"}}));
    EXPECT_EQ("remove: ID=\"\"", StartupMessage("remove", {{"ID", ""}}));
}

// The message travels in 20-byte pieces and ends with a NUL, which may need a piece of its own.
TEST(StartupNotificationTest, PiecesOfTwentyBytesEndingInANul) {
    const std::string twenty = "remove: ID=12345678";  // 19 bytes and the NUL
    EXPECT_EQ((std::vector<std::string>{twenty + '\0'}), StartupMessagePieces(twenty));
    // Now 20 bytes of text fill the first piece, and the NUL opens a second one padded with NULs.
    const std::vector<std::string> pieces = StartupMessagePieces(twenty + "9");
    ASSERT_EQ(2u, pieces.size());
    EXPECT_EQ(twenty + "9", pieces[0]);
    EXPECT_EQ(std::string(20, '\0'), pieces[1]);
    std::string joined;
    for (const std::string& piece : StartupMessagePieces("remove: ID=a-rather-long-id-of-forty-two-bytes"))
        joined += piece;
    // 46 bytes and the NUL make 47, which takes three pieces of 20.
    EXPECT_EQ(60u, joined.size());
    // Reading up to the first NUL, as a receiver would, drops the padding.
    EXPECT_EQ("remove: ID=a-rather-long-id-of-forty-two-bytes", std::string(joined.c_str()));
}

}  // namespace
