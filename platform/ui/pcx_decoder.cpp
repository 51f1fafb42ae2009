#include "platform/ui/pcx_decoder.h"

#include <QColor>

#include <vector>

namespace platform::ui {

namespace {

constexpr qsizetype HeaderSize = 128;
constexpr uchar Manufacturer = 0x0A;
constexpr uchar SupportedVersion = 5;
constexpr uchar RunLengthEncoding = 1;
constexpr qsizetype HeaderPaletteOffset = 16;
// The 256-colour palette: a marker byte and 256 RGB triples closing the file.
constexpr uchar PaletteMarker = 0x0C;
constexpr qsizetype EndPaletteSize = 1 + 256 * 3;
// Larger than any picture a picture box is worth showing; refused before anything is allocated.
constexpr int MaxSide = 16384;
constexpr qint64 MaxPixels = qint64(1) << 25;  // 128 MB as 32-bit pixels
// Two encoded bytes give at most 63 decoded ones: data that cannot fill the image is refused
// before the image is allocated.
constexpr qint64 MaxDecodedPerEncodedByte = 32;

struct PcxLayout {
    int bitsPerPlane = 0;
    int planes = 0;
    int bytesPerLine = 0;  // per plane
    int width = 0;
    int height = 0;
    qsizetype dataEnd = 0;  // where the encoded pixels end
};

int Word(const QByteArray& bytes, qsizetype at) {
    return static_cast<uchar>(bytes[at]) | (static_cast<uchar>(bytes[at + 1]) << 8);
}

uchar Byte(const QByteArray& bytes, qsizetype at) { return static_cast<uchar>(bytes[at]); }

bool SupportedPlanes(int bitsPerPlane, int planes) {
    return (bitsPerPlane == 1 || bitsPerPlane == 8) && (planes == 1 || planes == 3 || planes == 4);
}

bool HasEndPalette(const PcxLayout& layout) { return layout.bitsPerPlane == 8 && layout.planes == 1; }

std::optional<PcxLayout> ReadLayout(const QByteArray& bytes) {
    if (bytes.size() < HeaderSize || Byte(bytes, 0) != Manufacturer || Byte(bytes, 1) != SupportedVersion ||
        Byte(bytes, 2) != RunLengthEncoding)
        return std::nullopt;
    PcxLayout layout;
    layout.bitsPerPlane = Byte(bytes, 3);
    layout.planes = Byte(bytes, 65);
    layout.bytesPerLine = Word(bytes, 66);
    const int xMin = Word(bytes, 4), yMin = Word(bytes, 6), xMax = Word(bytes, 8), yMax = Word(bytes, 10);
    if (!SupportedPlanes(layout.bitsPerPlane, layout.planes) || xMax < xMin || yMax < yMin)
        return std::nullopt;
    layout.width = xMax - xMin + 1;
    layout.height = yMax - yMin + 1;
    if (layout.width > MaxSide || layout.height > MaxSide || qint64(layout.width) * layout.height > MaxPixels)
        return std::nullopt;
    if (qint64(layout.bytesPerLine) * 8 < qint64(layout.width) * layout.bitsPerPlane)
        return std::nullopt;

    layout.dataEnd = bytes.size();
    if (HasEndPalette(layout)) {
        layout.dataEnd -= EndPaletteSize;
        if (layout.dataEnd < HeaderSize || Byte(bytes, layout.dataEnd) != PaletteMarker)
            return std::nullopt;
    }
    const qint64 decoded = qint64(layout.height) * layout.planes * layout.bytesPerLine;
    if (decoded > (layout.dataEnd - HeaderSize) * MaxDecodedPerEncodedByte)
        return std::nullopt;
    return layout;
}

// The scan lines one after the other, each plane by plane; nothing when the data runs out
// first. A run that goes past the last line is cut off there.
std::optional<std::vector<uchar>> DecodeRuns(const QByteArray& bytes, const PcxLayout& layout) {
    std::vector<uchar> out(size_t(layout.height) * layout.planes * layout.bytesPerLine);
    size_t filled = 0;
    qsizetype at = HeaderSize;
    while (filled < out.size()) {
        if (at >= layout.dataEnd)
            return std::nullopt;
        uchar value = Byte(bytes, at++);
        size_t count = 1;
        if ((value & 0xC0) == 0xC0) {
            if (at >= layout.dataEnd)
                return std::nullopt;
            count = value & 0x3F;
            value = Byte(bytes, at++);
        }
        count = std::min(count, out.size() - filled);
        std::fill_n(out.begin() + filled, count, value);
        filled += count;
    }
    return out;
}

QRgb PaletteColour(const QByteArray& bytes, qsizetype paletteAt, int index) {
    const qsizetype at = paletteAt + qsizetype(index) * 3;
    return qRgb(Byte(bytes, at), Byte(bytes, at + 1), Byte(bytes, at + 2));
}

// The colour index of pixel x from one bit in each plane, the first plane the lowest bit.
int BitPlaneIndex(const uchar* line, const PcxLayout& layout, int x) {
    int index = 0;
    for (int plane = 0; plane < layout.planes; ++plane) {
        const uchar bits = line[size_t(plane) * layout.bytesPerLine + x / 8];
        index |= ((bits >> (7 - x % 8)) & 1) << plane;
    }
    return index;
}

QRgb PixelColour(const QByteArray& bytes, const PcxLayout& layout, const uchar* line, int x) {
    if (layout.bitsPerPlane == 1) {
        const int index = BitPlaneIndex(line, layout, x);
        if (layout.planes == 1)
            return index ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        return PaletteColour(bytes, HeaderPaletteOffset, index);
    }
    if (layout.planes == 1)
        return PaletteColour(bytes, layout.dataEnd + 1, line[x]);
    const size_t stride = layout.bytesPerLine;
    return qRgb(line[x], line[stride + x], line[2 * stride + x]);
}

}  // namespace

bool LooksLikePcx(const QByteArray& bytes) {
    return bytes.size() >= 3 && Byte(bytes, 0) == Manufacturer && Byte(bytes, 2) == RunLengthEncoding;
}

std::optional<QImage> DecodePcx(const QByteArray& bytes) {
    const auto layout = ReadLayout(bytes);
    if (!layout)
        return std::nullopt;
    const auto pixels = DecodeRuns(bytes, *layout);
    if (!pixels)
        return std::nullopt;
    QImage image(layout->width, layout->height, QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    const size_t lineSize = size_t(layout->planes) * layout->bytesPerLine;
    for (int y = 0; y < layout->height; ++y) {
        const uchar* line = pixels->data() + size_t(y) * lineSize;
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < layout->width; ++x)
            row[x] = PixelColour(bytes, *layout, line, x);
    }
    return image;
}

}  // namespace platform::ui
