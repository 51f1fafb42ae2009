#include "platform/desktop/startup/startup_id_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::desktop::LongestStartupId;
using platform::desktop::UsableStartupId;

// Only what a window manager can read as UTF-8 text, of a desktop's length, goes on a window.
TEST(StartupIdCheckTest, ValidUtf8OfSaneLengthOnly) {
    const struct {
        std::string id;
        bool usable;
    } cases[] = {
        {"gnome-shell/xterm/1234-0-host_TIME40711", true},
        {"caf\xc3\xa9_TIME5", true},                 // two bytes
        {"\xe2\x82\xac\xf0\x9f\x98\x80_TIME5", true},  // three and four bytes
        {std::string(LongestStartupId, 'a'), true},
        {std::string(LongestStartupId + 1, 'a'), false},
        {"", false},
        {"bad\xff\xfe_TIME6", false},
        {"\xc0\xaf", false},          // an overlong '/'
        {"\xe0\x80\xaf", false},      // overlong in three bytes
        {"\xed\xa0\x80", false},      // a surrogate
        {"\xf4\x90\x80\x80", false},  // beyond U+10FFFF
        {"cut\xe2\x82", false},       // a sequence cut short
        {"\xe2\x28\xa1", false},      // a continuation byte missing
        {"tab\there", false},
        {"del\x7f", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.usable, UsableStartupId(c.id)) << c.id;
}

}  // namespace
