/*
 * Checks how the result of claiming the launcher's channel becomes an exit status and a line of
 * text. OutcomeOfClaim gives an outcome when the process should end, and none when it is to run on
 * as the launcher.
 */
#include "launcher/command_line/claim_answer.h"

#include <gtest/gtest.h>

namespace {

using launcher::OutcomeOfClaim;
using platform::instance::ChannelClaim;
using platform::instance::ChannelPlace;
using platform::instance::ShowAnswer;
using Role = ChannelClaim::Role;

// What velmos.exe ends with, and says, for each way its claim on the channel can go.
TEST(ClaimAnswerTest, EachOutcomeItsStatusAndLine) {
    const ChannelPlace place{"/run/user/7/velmo-strell-0123456789abcdef", "", ""};
    // Has no path, only a reason, which the NoChannel line repeats with a full stop added.
    const ChannelPlace nowhere{"", "The folder /tmp/velmo-strell-runtime-7 is another user's", "x"};
    // Holds each place by reference, so both places must outlive the table. A launcher that was
    // shown or focused gives status 0 and no text; the other endings give 1 and one line.
    const struct {
        ChannelClaim claim;
        const ChannelPlace& place;
        int status;
        std::string line;
    } cases[] = {
        {{Role::HandedOver, -1, ShowAnswer::Focused}, place, 0, ""},
        {{Role::HandedOver, -1, ShowAnswer::Shown}, place, 0, ""},
        {{Role::HandedOver, -1, ShowAnswer::Refused}, place, 1,
         "velmos.exe: the desktop refused the focus: the launcher's bar is shown but does not have the keyboard focus\n"},
        {{Role::Unanswered, -1, ShowAnswer::Unanswered}, place, 1,
         "velmos.exe: the launcher running on this prefix does not answer.\n"},
        {{Role::LockHeld}, place, 1, "velmos.exe: another start on this prefix holds the lock of its channel; nothing was shown.\n"},
        {{Role::NoChannel}, nowhere, 1,
         "velmos.exe: no private folder can hold the launcher's channel: The folder /tmp/velmo-strell-runtime-7 is "
         "another user's.\n"},
        {{Role::First, -1}, place, 1,
         "velmos.exe: the launcher's channel /run/user/7/velmo-strell-0123456789abcdef cannot be made.\n"},
    };
    for (const auto& c : cases) {
        const auto outcome = OutcomeOfClaim(c.claim, c.place);
        // Stops before an empty outcome is dereferenced.
        ASSERT_TRUE(outcome) << c.line;
        EXPECT_EQ(c.status, outcome->status) << c.line;
        EXPECT_EQ(c.line, outcome->line);
    }
    // The same role with -1 in the table above is a failure to make the channel.
    EXPECT_FALSE(OutcomeOfClaim({Role::First, 5}, place));  // the launcher now: it runs on
}

}  // namespace
