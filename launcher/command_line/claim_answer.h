#pragma once
// What velmos.exe says when its start found the prefix's launcher running, or could not
// take the channel that keeps it the only one.

#include "platform/instance/channel/channel_claim.h"
#include "platform/instance/channel/channel_name.h"

#include <optional>
#include <string>

namespace launcher {

// The line for standard error when the start ends here (empty when it ends quietly).
struct ClaimOutcome {
    int status;
    std::string line;
};
// Nothing when this start is the launcher now and runs on.
std::optional<ClaimOutcome> OutcomeOfClaim(const platform::instance::ChannelClaim& claim,
                                           const platform::instance::ChannelPlace& place);
// The same, said on standard error: the status to end with.
std::optional<int> AnswerFromClaim(const platform::instance::ChannelClaim& claim,
                                   const platform::instance::ChannelPlace& place);

}  // namespace launcher
