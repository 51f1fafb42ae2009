/*
 * Reads and writes the text forms of startup notification, with no X connection involved.
 * NewStartupId puts a timestamp after the mark that TimestampOfStartupId looks for, and
 * StartupMessage builds the text that StartupMessagePieces cuts up for sending.
 */
#include "platform/desktop/startup/startup_notification.h"

#include <charconv>

namespace platform::desktop {

namespace {

constexpr std::string_view TimeMark = "_TIME";
constexpr std::size_t PieceBytes = 20;

bool NeedsQuotes(std::string_view value) {
    // An empty value is quoted as well, so that it still shows as a value: KEY="".
    return value.empty() || value.find_first_of(" \"\\") != std::string_view::npos;
}

std::string Quoted(std::string_view value) {
    if (!NeedsQuotes(value))
        return std::string(value);
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

std::optional<std::uint32_t> TimestampOfStartupId(std::string_view id) {
    // The last mark counts, so "a_TIME5-1-0_TIME57" gives 57 even though the program's name holds
    // a mark too.
    const std::size_t mark = id.rfind(TimeMark);
    if (mark == std::string_view::npos)
        return std::nullopt;
    const std::string_view digits = id.substr(mark + TimeMark.size());
    std::uint32_t time = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), time);
    // The end test refuses trailing text such as "12ab", and the error covers numbers beyond 32
    // bits.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || time == 0)
        return std::nullopt;
    return time;
}

std::string NewStartupId(std::string_view program, long pid, unsigned sequence, std::uint32_t time) {
    return std::string(program) + '-' + std::to_string(pid) + '-' + std::to_string(sequence) + std::string(TimeMark) +
           std::to_string(time);
}

std::string StartupMessage(std::string_view kind, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string message(kind);
    message += ':';
    for (const auto& [key, value] : fields)
        message += ' ' + key + '=' + Quoted(value);
    return message;
}

std::vector<std::string> StartupMessagePieces(std::string_view message) {
    std::string bytes(message);
    // Added before the cutting, so the NUL counts towards the size: 19 bytes of text fit one
    // piece, 20 need a second.
    bytes += '\0';
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < bytes.size(); at += PieceBytes) {
        std::string piece = bytes.substr(at, PieceBytes);
        piece.resize(PieceBytes, '\0');
        pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace platform::desktop
