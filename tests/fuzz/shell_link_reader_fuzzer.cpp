// Shell links as they may be found in the start-up folder: reading never crashes or reads past
// the bytes, and a link that reads is written again to bytes that read back the same.

#include "platform/shelllink/shell_link.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// What the writer keeps of a link: a target only when it is a full DOS path.
platform::shelllink::ShellLink AsWritten(platform::shelllink::ShellLink link) {
    const QString& t = link.target;
    if (!(t.size() >= 3 && t[0].isLetter() && t[1] == QLatin1Char(':') && t[2] == QLatin1Char('\\')))
        link.target.clear();
    return link;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::shelllink;
    const std::optional<ShellLink> link = ReadShellLink(fuzzing::Bytes(data, size));
    if (!link)
        return 0;
    FUZZ_CHECK(!link->target.contains(QChar(0)));
    const QByteArray again = WriteShellLink(*link);
    if (again.isEmpty()) {
        FUZZ_CHECK(link->target.size() > 0xFFFF);  // the only link the format cannot hold
        return 0;
    }
    const std::optional<ShellLink> reread = ReadShellLink(again);
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(*reread == AsWritten(*link));
    FUZZ_CHECK(WriteShellLink(*reread) == again);
    return 0;
}
