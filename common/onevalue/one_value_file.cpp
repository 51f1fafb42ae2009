/*
 * Joins the DosFs file calls to the field coding: reads hand the file's bytes to ReadField, and
 * writes encode first, so a value that EncodeValue refuses never reaches writeFile.
 */
#include "common/onevalue/one_value_file.h"

#include "common/onevalue/one_value.h"

namespace onevalue {

using platform::dosfs::DosFs;

std::optional<QString> ReadOneValueFile(const DosFs& fs, const QString& path) {
    const auto bytes = fs.readFile(path);
    if (!bytes)
        return std::nullopt;
    return ReadField(*bytes);
}

bool WriteOneValueFile(DosFs& fs, const QString& path, const QString& value, unsigned attributes) {
    const auto bytes = EncodeValue(value);
    return bytes && fs.writeFile(path, *bytes, attributes);
}

}  // namespace onevalue
