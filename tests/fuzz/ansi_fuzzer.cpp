// Windows-1252: every byte string reads as text and writes back to the same bytes; text
// outside the code page is refused, never changed.

#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzing::Bytes(data, size);
    const QString text = platform::dosfs::FromAnsi(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    FUZZ_CHECK(platform::dosfs::ToAnsi(text) == bytes);
    FUZZ_CHECK(platform::dosfs::FitsAnsi(text));

    const QString utf8 = QString::fromUtf8(bytes);
    const std::optional<QByteArray> encoded = platform::dosfs::ToAnsi(utf8);
    FUZZ_CHECK(encoded.has_value() == platform::dosfs::FitsAnsi(utf8));
    if (encoded)
        FUZZ_CHECK(platform::dosfs::FromAnsi(*encoded) == utf8);
    return 0;
}
