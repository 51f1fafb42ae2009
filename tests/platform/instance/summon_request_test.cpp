/*
 * Checks the one-line text form of a summon request in both directions: SummonRequestLine writes
 * the activation tokens out, and ParseSummonRequest reads them back or gives nullopt. Each table
 * pairs a line with its tokens, and the last one holds lines refused whole.
 */
#include "platform/instance/channel/summon_request.h"

#include <gtest/gtest.h>

namespace {

using platform::desktop::ActivationTokens;
using platform::instance::ParseSummonRequest;
using platform::instance::SummonRequestLine;

TEST(SummonRequestTest, TheLineAsItTravels) {
    // Bytes that would break the line travel as % and two hex digits: "a b%c" becomes a%20b%25c.
    // An = inside a value stays as it is, so a word is split at its first = only.
    const struct {
        ActivationTokens tokens;
        const char* line;
    } cases[] = {
        {{}, "summon\n"},
        {{"abc123", ""}, "summon XDG_ACTIVATION_TOKEN=abc123\n"},
        {{"", "gnome-shell/xterm/12-0-host_TIME40711"}, "summon DESKTOP_STARTUP_ID=gnome-shell/xterm/12-0-host_TIME40711\n"},
        {{"a b%c", "\xc3\xa9=x"}, "summon XDG_ACTIVATION_TOKEN=a%20b%25c DESKTOP_STARTUP_ID=%C3%A9=x\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.line, SummonRequestLine(c.tokens));
        EXPECT_EQ(c.tokens, ParseSummonRequest(c.line)) << c.line;
    }
}

// A later version may say more; what this one does not know it passes over unread, whatever
// its value holds, so the known tokens still come through.
TEST(SummonRequestTest, WordsNotKnownArePassedOverUnread) {
    const struct {
        const char* line;
        ActivationTokens tokens;
    } cases[] = {
        {"summon SCREEN=1 XDG_ACTIVATION_TOKEN=w WORKSPACE=%41\n", {"w", ""}},
        {"summon SCREEN=\n", {}},
        {"summon SCREEN=%zz XDG_ACTIVATION_TOKEN=w\n", {"w", ""}},
        {"summon NOTE=%0A%00 DESKTOP_STARTUP_ID=s\n", {"", "s"}},
        {"summon URGENT XDG_ACTIVATION_TOKEN=w\n", {"w", ""}},
        {"summon SCREEN=1 SCREEN=2\n", {}},
    };
    // An unknown word may lack a value or come twice, as URGENT and SCREEN do here; a known one
    // may not.
    for (const auto& c : cases)
        EXPECT_EQ(c.tokens, ParseSummonRequest(c.line)) << c.line;
}

// One bad known word spoils the whole request: %0A decodes to a line break, which no token may
// hold.
TEST(SummonRequestTest, WhatIsNoSummonRequestIsRefused) {
    for (const char* line :
         {"show\n", "summon", "summons\n", "summon \n", "summon XDG_ACTIVATION_TOKEN\n", "summon =x\n",
          "summon XDG_ACTIVATION_TOKEN=%\n", "summon XDG_ACTIVATION_TOKEN=%4\n", "summon XDG_ACTIVATION_TOKEN=%zz\n",
          "summon DESKTOP_STARTUP_ID=a%0Ab\n", "summon DESKTOP_STARTUP_ID=a DESKTOP_STARTUP_ID=b\n",
          "summon XDG_ACTIVATION_TOKEN=a\nsummon\n"})
        EXPECT_EQ(std::nullopt, ParseSummonRequest(line)) << line;
}

}  // namespace
