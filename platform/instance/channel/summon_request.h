#pragma once
// The request a later start sends to the running instance: "summon", then the caller's
// activation tokens as NAME=value words, percent-encoded, on one line. Names the reader does
// not know are passed over, so that a later version may send more. An instance of the
// version before this one knows only "show\n" and closes the connection on this request;
// the asker then sends that instead (see channel_claim.h).

#include "platform/desktop/activation_tokens.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::instance {

// The longest token passed on; a longer one, or one with control bytes, is no token of a
// desktop's and is left out.
inline constexpr std::size_t LongestToken = 1024;

std::string SummonRequestLine(const desktop::ActivationTokens& tokens);
// The tokens of a summon request line (with its newline); nothing when the line is not one.
std::optional<desktop::ActivationTokens> ParseSummonRequest(std::string_view line);

}  // namespace platform::instance
