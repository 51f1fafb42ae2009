#pragma once
// PCX pictures (ZSoft Paintbrush, version 5, run-length encoded): 1 bit per plane with 1, 3 or
// 4 planes (monochrome, 8 or 16 colours from the header palette), or 8 bits per plane with 1
// plane (256 colours from the palette at the end of the file), 3 planes (true colour) or 4
// planes (true colour; the fourth plane is not shown, as the picture boxes have no
// transparency).

#include <QByteArray>
#include <QImage>

#include <optional>

namespace platform::ui {

// The picture the bytes hold; nothing when they are not such a PCX file or are damaged
// (truncated, or a header that does not agree with the data). Never reads past the bytes, and
// allocates only for dimensions the data can fill.
std::optional<QImage> DecodePcx(const QByteArray& bytes);

// Whether the bytes start like a PCX file, so that no other reader should try them.
bool LooksLikePcx(const QByteArray& bytes);

}  // namespace platform::ui
