// The DOSATTRIB text as Wine, Samba or anything else may have left it: only the stored bits
// ever come back, and what we write reads back the same.

#include "platform/dosfs/host.h"
#include "tests/fuzz/fuzz_input.h"

using namespace platform::dosfs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzing::Bytes(data, size);
    const unsigned bits = detail::ParseAttributeText(bytes);
    FUZZ_CHECK((bits & ~detail::kStoredBits) == 0);

    const unsigned stored = size ? data[0] & detail::kStoredBits : 0;
    const QByteArray written = "0x" + QByteArray::number(stored, 16);
    FUZZ_CHECK(detail::ParseAttributeText(written) == stored);
    FUZZ_CHECK(detail::ParseAttributeText(written + '\0') == stored);
    return 0;
}
