#include "platform/desktop/activation_tokens.h"
#include "tests/support/environment_value.h"

#include <gtest/gtest.h>

namespace {

using platform::desktop::ActivationTokens;
using testing_support::EnvironmentValue;

// The start's tokens leave the environment when taken (so that Qt's plugins cannot spend
// them, nor a started program inherit them) and come back only for the program that takes
// this one's place; an empty one is never put back as an empty variable.
TEST(ActivationTokensTest, TakenOutOfTheEnvironmentAndHandedOnWhole) {
    const EnvironmentValue wayland("XDG_ACTIVATION_TOKEN", "wayland-token");
    const EnvironmentValue startupId("DESKTOP_STARTUP_ID", "menu_TIME42");
    const ActivationTokens taken = ActivationTokens::takeFromEnvironment();
    EXPECT_EQ((ActivationTokens{"wayland-token", "menu_TIME42"}), taken);
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"));
    EXPECT_TRUE(ActivationTokens::takeFromEnvironment().empty());

    taken.handOnInEnvironment();
    EXPECT_EQ(taken, ActivationTokens::fromEnvironment());
    ActivationTokens::takeFromEnvironment();
    ActivationTokens{"", "menu_TIME43"}.handOnInEnvironment();
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    EXPECT_EQ(QByteArray("menu_TIME43"), qgetenv("DESKTOP_STARTUP_ID"));
}

}  // namespace
