#pragma once
// Whether a startup ID a summon brought may go into the window's _NET_STARTUP_ID property,
// which window managers read as UTF-8 text. Plain C++.

#include <cstddef>
#include <string_view>

namespace platform::desktop {

// Desktops make IDs of a few dozen bytes ("launcher/program/1234-0-host_TIME40711").
inline constexpr std::size_t LongestStartupId = 256;

// Not empty, at most LongestStartupId bytes, valid UTF-8 (no overlong forms, no surrogates),
// and no control characters.
bool UsableStartupId(std::string_view id);

}  // namespace platform::desktop
