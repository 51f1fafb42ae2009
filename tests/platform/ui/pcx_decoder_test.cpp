/*
 * Builds PCX files in memory and checks that DecodePcx gives the right pixels or refuses the
 * input. PcxFile turns header fields and plain scan lines into file bytes; GoodCases supplies one
 * file for each layout, used both for decoding and for the truncation test. The refusal test
 * starts from files that decode and spoils them in chosen places, while one stream is written by
 * hand to pin down the run-length rules.
 */
#include "platform/ui/pcx_decoder.h"

#include <QList>
#include <gtest/gtest.h>

#include <vector>

namespace platform::ui {
namespace {

// A PCX file made from its header fields and its decoded scan lines (each line plane by
// plane), run-length encoded as one stream the way the format allows.
struct PcxFile {
    PcxFile(int bitsPerPlane, int planes, int width, int height, std::vector<uchar> lines)
        : bitsPerPlane(bitsPerPlane), planes(planes), width(width), height(height), lines(std::move(lines)) {}
    // The with functions change this object and return it, so that they can be chained onto the
    // constructor call.
    PcxFile& withBytesPerLine(int value) { bytesPerLine = value; return *this; }
    PcxFile& withLeftEdge(int value) { xMin = value; return *this; }
    PcxFile& withHeaderPalette(QList<QRgb> colours) { headerPalette = std::move(colours); return *this; }
    PcxFile& withEndPalette(QList<QRgb> colours) { endPalette = std::move(colours); return *this; }

    int bitsPerPlane;
    int planes;
    int width;
    int height;
    std::vector<uchar> lines;
    int bytesPerLine = 0;  // 0: the smallest that holds a line
    int xMin = 0;
    QList<QRgb> headerPalette;  // up to 16 colours
    QList<QRgb> endPalette;     // written when not empty

    QByteArray bytes() const {
        QByteArray header(128, '\0');
        // Writes a 16-bit value with its low byte first: 300 becomes 0x2C, 0x01.
        auto word = [&](int at, int value) {
            header[at] = char(value & 0xFF);
            header[at + 1] = char(value >> 8);
        };
        header[0] = 0x0A;
        header[1] = 5;
        header[2] = 1;
        header[3] = char(bitsPerPlane);
        word(4, xMin);
        // The edges are inclusive: a left edge of 300 and a width of 50 give a right edge of 349.
        // The top edge stays 0, so the last row is height - 1.
        word(8, xMin + width - 1);
        word(10, height - 1);
        for (int i = 0; i < headerPalette.size(); ++i) {
            header[16 + 3 * i] = char(qRed(headerPalette[i]));
            header[17 + 3 * i] = char(qGreen(headerPalette[i]));
            header[18 + 3 * i] = char(qBlue(headerPalette[i]));
        }
        header[65] = char(planes);
        // Rounds the bits of one plane's line up to whole bytes: 10 pixels of one bit give (10 +
        // 7) / 8 = 2.
        word(66, bytesPerLine ? bytesPerLine : (width * bitsPerPlane + 7) / 8);
        QByteArray file = header + encode(lines);
        if (!endPalette.isEmpty()) {
            file += char(0x0C);
            for (int i = 0; i < 256; ++i) {
                // Colours the caller left out are written as black, because the palette at the end
                // always takes 256 entries of three bytes after its marker.
                const QRgb c = i < endPalette.size() ? endPalette[i] : 0;
                file += char(qRed(c));
                file += char(qGreen(c));
                file += char(qBlue(c));
            }
        }
        return file;
    }

    // Run-length encodes the data without stopping at line or plane ends. 300 equal bytes become
    // four runs of 63 and one of 48.
    static QByteArray encode(const std::vector<uchar>& data) {
        QByteArray out;
        for (size_t i = 0; i < data.size();) {
            size_t run = 1;
            // The count has six bits beside the two marker bits, so 63 is the longest run.
            while (i + run < data.size() && data[i + run] == data[i] && run < 63)
                ++run;
            // A single byte of 0xC0 or more would read back as a count, so it is written as a run
            // of one: 200 becomes 0xC1, 0xC8. Lower single bytes stand for themselves.
            if (run > 1 || (data[i] & 0xC0) == 0xC0)
                out += char(0xC0 | run);
            out += char(data[i]);
            i += run;
        }
        return out;
    }
};

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);

QList<QRgb> SixteenColours() {
    QList<QRgb> colours;
    for (int i = 0; i < 16; ++i)
        colours << qRgb(i * 16, 255 - i * 8, (i * 37) % 256);
    return colours;
}

// Reads the image row by row and forces the alpha to opaque, so that the result compares equal to
// colours made with qRgb whatever the image keeps there.
QList<QRgb> Pixels(const QImage& image) {
    QList<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels << (image.pixel(x, y) | 0xFF000000u);
    return pixels;
}

struct GoodCase {
    const char* what;
    PcxFile file;
    QList<QRgb> expected;  // row by row
};

std::vector<GoodCase> GoodCases() {
    const QList<QRgb> ega = SixteenColours();
    QList<QRgb> vga;
    for (int i = 0; i < 256; ++i)
        vga << qRgb(i, 255 - i, i / 2);
    // In the monochrome case 0xA0 is 10100000 and the top two bits of 0x7F are 01, which gives the
    // ten pixels of the first row. In the four-plane case the second pixel has the bits 1, 1, 1, 0
    // from the first plane to the last, so its index is 1 + 2 + 4 = 7; the third has 0, 1, 0, 1,
    // so 2 + 8 = 10.
    return {
        // Ten pixels need two bytes a line; the bits past the width are not shown.
        {"monochrome, high bit first, line padding ignored",
         PcxFile(1, 1, 10, 2, {0xA0, 0x7F, 0x00, 0xC0}),
         {White, Black, White, Black, Black, Black, Black, Black, Black, White,
          Black, Black, Black, Black, Black, Black, Black, Black, White, White}},
        // The first plane gives the lowest bit of the colour index.
        {"16 colours from the header palette",
         PcxFile(1, 4, 4, 1, {0x50, 0x70, 0x50, 0x30}).withHeaderPalette(ega),
         {ega[0], ega[7], ega[10], ega[15]}},
        {"8 colours from the header palette",
         PcxFile(1, 3, 3, 1, {0x40, 0x20, 0xE0}).withHeaderPalette(ega),
         {ega[4], ega[5], ega[6]}},
        // Values of 0xC0 and above are stored as runs of one; even line lengths with padding.
        {"256 colours from the palette at the end",
         PcxFile(8, 1, 3, 2, {0, 200, 255, 9, 7, 7, 7, 7}).withBytesPerLine(4).withEndPalette(vga),
         {vga[0], vga[200], vga[255], vga[7], vga[7], vga[7]}},
        {"true colour in three planes",
         PcxFile(8, 3, 2, 1, {10, 250, 20, 0, 30, 128}),
         {qRgb(10, 20, 30), qRgb(250, 0, 128)}},
        {"true colour, the fourth plane not shown",
         PcxFile(8, 4, 2, 1, {1, 2, 3, 4, 5, 6, 0, 0}),
         {qRgb(1, 3, 5), qRgb(2, 4, 6)}},
        // A run of 100 equal bytes spans lines and both planes of a line.
        {"runs across lines, offset left edge",
         PcxFile(8, 3, 50, 2, std::vector<uchar>(300, 77)).withLeftEdge(300),
         QList<QRgb>(100, qRgb(77, 77, 77))},
    };
}

TEST(PcxDecoder, DecodesEachSupportedLayout) {
    for (const GoodCase& c : GoodCases()) {
        SCOPED_TRACE(c.what);
        const auto image = DecodePcx(c.file.bytes());
        ASSERT_TRUE(image.has_value());
        // The size is compared before the pixels, as a flat list alone would not tell 2 by 3 from
        // 3 by 2.
        EXPECT_EQ(QSize(c.file.width, c.file.height), image->size());
        EXPECT_EQ(c.expected, Pixels(*image));
    }
}

// The run-length form itself: a byte with both high bits set repeats the next byte.
TEST(PcxDecoder, ReadsRunsAndSingleBytes) {
    // Keeps the header alone, which announces one line of four pixels in three planes, so the
    // stream below must yield 12 bytes.
    QByteArray bytes = PcxFile(8, 3, 4, 1, {}).bytes().left(128);
    // Unpacks to 7 7 7 5 for red, 0xD0 1 2 2 for green and 2 2 2 3 for blue. The run of five twos
    // crosses from the green plane into the blue one. The length is passed explicitly so that it
    // does not hang on how the literal ends.
    bytes += QByteArray("\xC3\x07\x05\xC0\x09\xC1\xD0\x01\xC5\x02\x03", 11);  // a run of none is skipped
    const auto image = DecodePcx(bytes);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ((QList<QRgb>{qRgb(7, 0xD0, 2), qRgb(7, 1, 2), qRgb(7, 2, 2), qRgb(5, 2, 3)}), Pixels(*image));
}

// Two lines of 3 * 4 bytes. The values are all different and below 0xC0, so the encoded data is
// the same 24 bytes.
PcxFile Valid() {
    return PcxFile(8, 3, 4, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
}

// Takes the bytes by value, so the caller's file stays whole for the next case. The same holds for
// WithWord.
QByteArray WithByte(QByteArray bytes, int at, int value) {
    bytes[at] = char(value);
    return bytes;
}

QByteArray WithWord(QByteArray bytes, int at, int value) {
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
    return bytes;
}

TEST(PcxDecoder, RefusesWhatItCannotShowOrDoesNotAgree) {
    const QByteArray valid = Valid().bytes();
    const QByteArray withPalette = PcxFile(8, 1, 2, 1, {1, 2}).withEndPalette({Black, White}).bytes();
    // Where one field alone would trip another check, its partner is changed too: a right edge of
    // 20000 comes with 20000 bytes per line, so the lines are not refused as too short. The
    // palette marker lies 769 bytes from the end, one for itself and 768 for the colours.
    const struct { const char* what; QByteArray bytes; } cases[] = {
        {"nothing", QByteArray()},
        {"a short header", valid.left(127)},
        {"another maker", WithByte(valid, 0, 0x0B)},
        {"an older version", WithByte(valid, 1, 3)},
        {"not run-length encoded", WithByte(valid, 2, 0)},
        {"4 bits per plane", WithByte(valid, 3, 4)},
        {"two planes", WithByte(valid, 65, 2)},
        {"right edge left of the left edge", WithWord(valid, 4, 10)},
        {"bottom above the top", WithWord(valid, 6, 5)},
        {"wider than any picture", WithWord(WithWord(valid, 8, 20000), 66, 20000)},
        {"more pixels than any picture", WithWord(WithWord(WithWord(valid, 8, 9999), 10, 9999), 66, 10000)},
        {"lines shorter than the width", WithWord(valid, 66, 3)},
        {"far more lines than the data holds", WithWord(valid, 10, 4000)},
        {"no palette marker", WithByte(withPalette, withPalette.size() - 769, 0x0B)},
        {"too short for the palette", withPalette.left(128 + 768)},
        {"a run without its value", valid.left(128) + QByteArray("\xC3", 1)},
    };
    // Both starting files must decode, otherwise the refusals below could come from something
    // other than the spoiled bytes.
    ASSERT_TRUE(DecodePcx(valid).has_value());
    ASSERT_TRUE(DecodePcx(withPalette).has_value());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(DecodePcx(c.bytes).has_value());
    }
}

// Cut anywhere, a file is refused: never decoded from bytes past its end.
TEST(PcxDecoder, RefusesEveryTruncation) {
    for (const GoodCase& c : GoodCases()) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = c.file.bytes();
        // Stops one byte short of the whole file, which is the first length that may decode.
        for (qsizetype length = 0; length < bytes.size(); ++length) {
            // A copy of exactly that length, so that a read past it is caught by the sanitizer.
            const QByteArray cut(bytes.constData(), length);
            EXPECT_FALSE(DecodePcx(cut).has_value()) << length;
        }
    }
}

TEST(PcxDecoder, RecognisesTheFormatByItsFirstBytes) {
    EXPECT_TRUE(LooksLikePcx(Valid().bytes()));
    EXPECT_TRUE(LooksLikePcx(QByteArray("\x0A\x05\x01", 3)));
    // The last two share the first byte with PCX: one ends after two bytes, the other is text that
    // begins with a line feed, which is also 0x0A.
    for (const QByteArray& other : {QByteArray("BM\x36\x00"), QByteArray("GIF89a"), QByteArray("\xFF\xD8\xFF", 3),
                                    QByteArray("\x0A\x05"), QByteArray("\n#define x 1")})
        EXPECT_FALSE(LooksLikePcx(other)) << other.toStdString();
}

}  // namespace
}  // namespace platform::ui
