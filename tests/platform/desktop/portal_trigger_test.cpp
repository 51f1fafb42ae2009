/*
 * Checks how a key combination is spelled for the desktop portal. The user's text goes through
 * ParseKeyCombination first and the result through PortalTrigger, so a row fails if either step is
 * off.
 */
#include "platform/desktop/portal_trigger.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::desktop;

// What the user writes in hotkey.vlm, as the portal is asked for it.
TEST(PortalTriggerTest, WritesTheCombinationInThePortalsNotation) {
    // Modifiers come out as CTRL, ALT, SHIFT, LOGO in that order, and super, meta and win all
    // become LOGO. The key takes the letter case of its symbol's name, so return gives Return and
    // kp_add gives KP_Add.
    const struct {
        const char* written;
        const char* trigger;
    } cases[] = {
        {"ctrl+alt+space", "CTRL+ALT+space"},
        {"alt+ctrl+space", "CTRL+ALT+space"},  // one order, whatever the user's
        {"super+a", "LOGO+a"},
        {"meta+shift+z", "SHIFT+LOGO+z"},
        {"ctrl+alt+shift+win+k", "CTRL+ALT+SHIFT+LOGO+k"},
        {"F12", "F12"},
        {"ctrl+return", "CTRL+Return"},
        {"ctrl+kp_add", "CTRL+KP_Add"},
        {"alt+1", "ALT+1"},
        {"ctrl+plus", "CTRL+plus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const auto combination = ParseKeyCombination(QString::fromUtf8(c.written));
        ASSERT_TRUE(combination.has_value());
        EXPECT_EQ(QString::fromUtf8(c.trigger), PortalTrigger(*combination));
    }
}

TEST(PortalTriggerTest, GivesNothingForAKeySymbolWithoutAName) {
    // A null and an empty QString compare equal, so either passes.
    EXPECT_EQ(QString(), PortalTrigger(KeyCombination{Control, 0x20000000}));
}

}  // namespace
