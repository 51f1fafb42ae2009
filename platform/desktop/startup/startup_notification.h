#pragma once
// The X11 startup-notification conventions in plain text: the timestamp an ID carries, the
// messages that begin and end a start, and the pieces a message travels in.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::desktop {

// The time an ID carries at its end ("…_TIME<n>"), the user's action that made it; nothing
// when it carries none (or a time of 0).
std::optional<std::uint32_t> TimestampOfStartupId(std::string_view id);

// A new startup ID for a start made at `time` by this process.
std::string NewStartupId(std::string_view program, long pid, unsigned sequence, std::uint32_t time);

// "<kind>: KEY=value …", values quoted where they hold spaces, quotes or backslashes.
std::string StartupMessage(std::string_view kind, const std::vector<std::pair<std::string, std::string>>& fields);

// The message with its closing NUL, in the 20-byte pieces of the client messages it is sent
// in (the last one padded with NULs).
std::vector<std::string> StartupMessagePieces(std::string_view message);

}  // namespace platform::desktop
