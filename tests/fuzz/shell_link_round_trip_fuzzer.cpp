// Links the platform writes, for any target, arguments and folders (UTF-16 from the fuzzer,
// so characters outside the code page and lone surrogates come too): what is written reads
// back the same, the target kept exactly when it is a full DOS path.

#include "platform/shelllink/shell_link.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// The input as UTF-16 code units, cut into fields at U+0000.
QStringList Fields(const uint8_t* data, size_t size, int count) {
    QString text;
    for (size_t i = 0; i + 1 < size; i += 2)
        text.append(QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8))));
    QStringList fields = text.split(QChar(0));
    while (fields.size() < count)
        fields.append(QString());
    return fields;
}

bool IsFullDosPath(const QString& t) {
    return t.size() >= 3 && t[0].isLetter() && t[1] == QLatin1Char(':') && t[2] == QLatin1Char('\\');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::shelllink;
    const QStringList fields = Fields(data, size, 4);
    const ShellLink link{fields[0], fields[1], fields[2], fields[3]};
    const QByteArray bytes = WriteShellLink(link);
    FUZZ_CHECK(!bytes.isEmpty());  // every field here is shorter than the format's limit

    const std::optional<ShellLink> read = ReadShellLink(bytes);
    FUZZ_CHECK(read.has_value());
    FUZZ_CHECK(read->target == (IsFullDosPath(link.target) ? link.target : QString()));
    FUZZ_CHECK(read->arguments == link.arguments);
    FUZZ_CHECK(read->workingFolder == link.workingFolder);
    FUZZ_CHECK(read->relativePath == link.relativePath);

    // Any cut of the file is refused or reads as a link, never past its end.
    const qsizetype cut = size ? static_cast<qsizetype>(data[0]) % bytes.size() : 0;
    (void)ReadShellLink(bytes.left(cut));
    return 0;
}
