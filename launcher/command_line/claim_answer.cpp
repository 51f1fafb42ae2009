/*
 * Turns the result of claiming the launcher's channel into an exit status and a line for stderr.
 * OutcomeOfClaim decides without printing; AnswerFromClaim prints and passes on the status. No
 * value means that this start is the first and goes on.
 */
#include "launcher/command_line/claim_answer.h"

#include <cstdio>

namespace launcher {

using platform::instance::ChannelClaim;

std::optional<ClaimOutcome> OutcomeOfClaim(const ChannelClaim& claim, const platform::instance::ChannelPlace& place) {
    switch (claim.role) {
    case ChannelClaim::Role::HandedOver:
        if (claim.answer == platform::instance::ShowAnswer::Refused)
            return ClaimOutcome{1, platform::instance::RefusedFocusLine("velmos.exe")};
        return ClaimOutcome{0, {}};
    case ChannelClaim::Role::Unanswered:
        return ClaimOutcome{1, "velmos.exe: the launcher running on this prefix does not answer.\n"};
    case ChannelClaim::Role::LockHeld:
        return ClaimOutcome{1, "velmos.exe: another start on this prefix holds the lock of its channel; nothing was "
                               "shown.\n"};
    case ChannelClaim::Role::NoChannel:
        return ClaimOutcome{1, "velmos.exe: no private folder can hold the launcher's channel: " + place.problem + ".\n"};
    case ChannelClaim::Role::First:
        // A negative listener means failure even for the first start; 0 counts as made.
        if (claim.listener < 0)
            return ClaimOutcome{1, "velmos.exe: the launcher's channel " + place.name + " cannot be made.\n"};
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> AnswerFromClaim(const ChannelClaim& claim, const platform::instance::ChannelPlace& place) {
    const std::optional<ClaimOutcome> outcome = OutcomeOfClaim(claim, place);
    // A problem that did not stop the start is still reported. NoChannel already has it in its own
    // line.
    if (!outcome && !place.problem.empty())
        std::fputs(("velmos.exe: " + place.problem + "\n").c_str(), stderr);
    if (outcome && !outcome->line.empty())
        std::fputs(outcome->line.c_str(), stderr);
    // Status 0 is a value too, so callers must test for presence, not for zero.
    return outcome ? std::optional<int>(outcome->status) : std::nullopt;
}

}  // namespace launcher
