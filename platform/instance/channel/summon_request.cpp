/*
 * Writes and reads the summon line: the verb, then NAME=value words parted by single spaces,
 * closed by a newline. Values are percent-encoded, so that no space or newline within one can
 * break the line apart. Both directions apply the same test to a token, but the writer leaves an
 * unfit one out, while the parser refuses the whole line.
 */
#include "platform/instance/channel/summon_request.h"

#include <vector>

namespace platform::instance {

namespace {

constexpr std::string_view Verb = "summon";
constexpr std::string_view WaylandName = "XDG_ACTIVATION_TOKEN";
constexpr std::string_view StartupIdName = "DESKTOP_STARTUP_ID";
constexpr char Hex[] = "0123456789ABCDEF";

// Measures the plain token, before encoding can triple its length. Bytes from 0x80 up pass, so
// UTF-8 text is accepted.
bool Passable(const std::string& token) {
    if (token.size() > LongestToken)
        return false;
    for (const unsigned char c : token)
        if (c < 0x20 || c == 0x7f)
            return false;
    return true;
}

void AppendEncoded(std::string& line, std::string_view value) {
    // The unsigned type keeps the shift below from giving a negative index for bytes from 0x80 up.
    // "a b%" becomes "a%20b%25".
    for (const unsigned char c : value) {
        if (c > 0x20 && c < 0x7f && c != '%') {
            line += static_cast<char>(c);
        } else {
            line += '%';
            line += Hex[c >> 4];
            line += Hex[c & 15];
        }
    }
}

void AppendField(std::string& line, std::string_view name, const std::string& value) {
    // A summon without its token still goes out; with neither token the line is just the verb.
    if (value.empty() || !Passable(value))
        return;
    line += ' ';
    line += name;
    line += '=';
    AppendEncoded(line, value);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<std::string> Decoded(std::string_view text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            value += text[i];
            continue;
        }
        // Both digits must lie within the text: "%4" is refused, while "%41" gives 4 * 16 + 1 =
        // 65, an "A".
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        value += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // Tested after decoding, since an escape such as %0A can bring in a control character the raw
    // line did not show.
    if (!Passable(value))
        return std::nullopt;
    return value;
}

// Keeps empty words, so a doubled or trailing space shows up as one and the parser can refuse it.
// The views point into the text given.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(' ', start);
        words.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return words;
        start = end + 1;
    }
}

}  // namespace

std::string SummonRequestLine(const desktop::ActivationTokens& tokens) {
    std::string line(Verb);
    AppendField(line, WaylandName, tokens.wayland);
    AppendField(line, StartupIdName, tokens.startupId);
    return line + '\n';
}

std::optional<desktop::ActivationTokens> ParseSummonRequest(std::string_view line) {
    if (!line.ends_with('\n'))
        return std::nullopt;
    line.remove_suffix(1);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty() || words.front() != Verb)
        return std::nullopt;
    desktop::ActivationTokens tokens;
    bool seenWayland = false, seenStartupId = false;
    for (std::size_t i = 1; i < words.size(); ++i) {
        // Without "=" this is npos, and the substr below then takes the whole word as the name.
        const std::size_t equals = words[i].find('=');
        if (words[i].empty() || equals == 0)
            return std::nullopt;
        // A word of a later version's, bare or NAME=value, is passed over as it is.
        const std::string_view name = words[i].substr(0, equals);
        if (name != WaylandName && name != StartupIdName)
            continue;
        bool& seen = name == WaylandName ? seenWayland : seenStartupId;
        // A known name needs its "=", though the value after it may be empty.
        const std::optional<std::string> value =
            equals == std::string_view::npos ? std::nullopt : Decoded(words[i].substr(equals + 1));
        // A repeated name is refused rather than letting the last one win.
        if (!value || seen)
            return std::nullopt;
        seen = true;
        (name == WaylandName ? tokens.wayland : tokens.startupId) = *value;
    }
    return tokens;
}

}  // namespace platform::instance
