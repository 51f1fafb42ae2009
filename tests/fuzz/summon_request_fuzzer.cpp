// The summon request a later start sends over the channel: any line is parsed without harm,
// a parsed request says the same again, and any pair of passable tokens travels unchanged.

#include "platform/instance/channel/summon_request.h"

#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    using platform::instance::ParseSummonRequest;
    using platform::instance::SummonRequestLine;

    if (const auto tokens = ParseSummonRequest(bytes))
        if (ParseSummonRequest(SummonRequestLine(*tokens)) != tokens)
            std::abort();

    // The input split at its first NUL into two tokens, as a desktop might hand them over.
    const std::size_t cut = bytes.find('\0');
    const platform::desktop::ActivationTokens tokens{
        std::string(bytes.substr(0, cut)), cut == std::string_view::npos ? std::string() : std::string(bytes.substr(cut + 1))};
    const auto travelled = ParseSummonRequest(SummonRequestLine(tokens));
    if (!travelled)
        std::abort();
    const std::string line = SummonRequestLine(*travelled);
    if (line.find('\n') != line.size() - 1)
        std::abort();
    const auto kept = [](const std::string& sent, const std::string& got) { return got == sent || got.empty(); };
    if (!kept(tokens.wayland, travelled->wayland) || !kept(tokens.startupId, travelled->startupId))
        std::abort();
    return 0;
}
