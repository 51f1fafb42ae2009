// ReadField on any bytes; a value it reads and that can be stored reads back the same, but
// for blanks at its ends, which a plain line keeps on disk and its reader trims.

#include "common/onevalue/one_value.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

QString TrimBlanks(QString text) {
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (!text.isEmpty() && blank(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzing::Bytes(data, size);
    const std::optional<QString> field = onevalue::ReadField(bytes);
    if (!field)
        return 0;
    if (onevalue::CheckStorable(*field))
        return 0;
    const std::optional<QByteArray> encoded = onevalue::EncodeValue(*field);
    if (!encoded)
        return 0;
    const std::optional<QString> again = onevalue::ReadField(*encoded);
    const QString core = TrimBlanks(*field);
    if (core.isEmpty())
        return 0;  // a line of blanks holds no field
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(*again == *field || *again == core);
    return 0;
}
