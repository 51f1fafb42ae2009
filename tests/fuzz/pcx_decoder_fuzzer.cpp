// PCX pictures named in wallpaper.vlm may be anything: decoding never crashes, reads past the
// bytes or allocates more than the data can fill, and a picture it gives has the header's
// size. Pictures written by a plain encoder here, in every supported layout, decode to the
// very pixels that were encoded.

#include "platform/ui/pcx_decoder.h"
#include "tests/fuzz/fuzz_input.h"

#include <QColor>

#include <vector>

namespace {

using platform::ui::DecodePcx;

void AppendWord(QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

// One plane of one scan line, run-length encoded; runs never cross the line.
void AppendRuns(QByteArray& out, const std::vector<uchar>& bytes) {
    for (size_t at = 0; at < bytes.size();) {
        size_t run = 1;
        while (at + run < bytes.size() && bytes[at + run] == bytes[at] && run < 63)
            ++run;
        if (run > 1 || (bytes[at] & 0xC0) == 0xC0)
            out.append(static_cast<char>(0xC0 | run));
        out.append(static_cast<char>(bytes[at]));
        at += run;
    }
}

// A small picture and its layout, all taken from the fuzzer's bytes.
struct Picture {
    int bitsPerPlane;
    int planes;
    int width;
    int height;
    int bytesPerLine;
    std::vector<uchar> header;      // the 16-colour palette, 48 bytes
    std::vector<uchar> endPalette;  // 768 bytes for 256 colours
    std::vector<std::vector<uchar>> lines;  // per line, plane after plane, bytesPerLine each
};

class Source {
public:
    Source(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uchar next() { return size_ ? data_[at_++ % size_] : 0; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

Picture MakePicture(Source& in) {
    static const int layouts[][2] = {{1, 1}, {1, 3}, {1, 4}, {8, 1}, {8, 3}, {8, 4}};
    const auto& layout = layouts[in.next() % 6];
    Picture p;
    p.bitsPerPlane = layout[0];
    p.planes = layout[1];
    p.width = 1 + in.next() % 40;
    p.height = 1 + in.next() % 12;
    const int needed = (p.width * p.bitsPerPlane + 7) / 8;
    p.bytesPerLine = needed + (needed % 2) + 2 * (in.next() % 2);  // even, sometimes padded
    for (int i = 0; i < 48; ++i)
        p.header.push_back(in.next());
    for (int i = 0; i < 768; ++i)
        p.endPalette.push_back(in.next());
    for (int y = 0; y < p.height; ++y) {
        std::vector<uchar> line;
        for (int i = 0; i < p.planes * p.bytesPerLine; ++i)
            line.push_back(in.next() & (in.next() & 1 ? 0xFF : 0xC3));  // runs now and then
        p.lines.push_back(line);
    }
    return p;
}

QByteArray Encode(const Picture& p, int xMin, int yMin) {
    QByteArray out;
    out.append('\x0A').append('\x05').append('\x01').append(static_cast<char>(p.bitsPerPlane));
    AppendWord(out, xMin);
    AppendWord(out, yMin);
    AppendWord(out, xMin + p.width - 1);
    AppendWord(out, yMin + p.height - 1);
    AppendWord(out, 72);
    AppendWord(out, 72);
    for (uchar b : p.header)
        out.append(static_cast<char>(b));
    out.append('\0').append(static_cast<char>(p.planes));
    AppendWord(out, p.bytesPerLine);
    AppendWord(out, 1);
    out.append(QByteArray(128 - out.size(), '\0'));
    for (const auto& line : p.lines) {
        for (int plane = 0; plane < p.planes; ++plane)
            AppendRuns(out, std::vector<uchar>(line.begin() + plane * p.bytesPerLine,
                                               line.begin() + (plane + 1) * p.bytesPerLine));
    }
    if (p.bitsPerPlane == 8 && p.planes == 1) {
        out.append('\x0C');
        for (uchar b : p.endPalette)
            out.append(static_cast<char>(b));
    }
    return out;
}

QRgb Expected(const Picture& p, int x, int y) {
    const std::vector<uchar>& line = p.lines[y];
    if (p.bitsPerPlane == 8) {
        if (p.planes == 1) {
            const int i = line[x] * 3;
            return qRgb(p.endPalette[i], p.endPalette[i + 1], p.endPalette[i + 2]);
        }
        return qRgb(line[x], line[p.bytesPerLine + x], line[2 * p.bytesPerLine + x]);
    }
    int index = 0;
    for (int plane = 0; plane < p.planes; ++plane)
        index |= ((line[plane * p.bytesPerLine + x / 8] >> (7 - x % 8)) & 1) << plane;
    if (p.planes == 1)
        return index ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    return qRgb(p.header[index * 3], p.header[index * 3 + 1], p.header[index * 3 + 2]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzing::Bytes(data, size);
    if (const std::optional<QImage> image = DecodePcx(bytes)) {
        FUZZ_CHECK(platform::ui::LooksLikePcx(bytes));
        const auto word = [&](int at) { return uchar(bytes[at]) | (uchar(bytes[at + 1]) << 8); };
        FUZZ_CHECK(image->width() == word(8) - word(4) + 1);
        FUZZ_CHECK(image->height() == word(10) - word(6) + 1);
    }

    Source in(data, size);
    const Picture picture = MakePicture(in);
    const int xMin = in.next(), yMin = in.next();
    const QByteArray encoded = Encode(picture, xMin, yMin);
    const std::optional<QImage> image = DecodePcx(encoded);
    FUZZ_CHECK(image.has_value());
    FUZZ_CHECK(image->width() == picture.width && image->height() == picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            FUZZ_CHECK(image->pixel(x, y) == Expected(picture, x, y));
    }
    // Cut short in its pixels, a file without the closing palette is refused.
    if (!(picture.bitsPerPlane == 8 && picture.planes == 1)) {
        const qsizetype cut = 128 + static_cast<qsizetype>(in.next()) % (encoded.size() - 128);
        FUZZ_CHECK(!DecodePcx(encoded.left(cut)).has_value());
    }
    return 0;
}
