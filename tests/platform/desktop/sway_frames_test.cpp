/*
 * Checks how messages to and from sway are packed into frames and taken apart again.
 * SwayFrameBytes builds the bytes; SwayFrameReader is fed by append() in pieces of any size and
 * gives whole frames through next(). Bytes that cannot be sway's put the reader into a broken
 * state that later input does not lift.
 */
#include "platform/desktop/sway_frames.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using platform::desktop::SwayFrame;
using platform::desktop::SwayFrameBytes;
using platform::desktop::SwayFrameReader;

std::vector<SwayFrame> ReadAll(SwayFrameReader& reader) {
    std::vector<SwayFrame> frames;
    // next() gives nothing both when bytes are still missing and when the reader is broken;
    // broken() tells the two apart.
    while (auto frame = reader.next())
        frames.push_back(*frame);
    return frames;
}

// Frames come whole however the socket cuts the bytes: a reply, an event, an empty payload.
TEST(SwayFramesTest, FramesWholeAtEveryCut) {
    const std::vector<SwayFrame> sent{{4, R"({"id": 1})"}, {0x80000003u, R"({"change": "new"})"}, {2, ""}};
    QByteArray bytes;
    for (const SwayFrame& frame : sent)
        bytes += SwayFrameBytes(frame.type, frame.payload);
    // The three frames take 23, 31 and 14 bytes. The 69 cuts of these 68 bytes include both ends,
    // where one of the two parts is empty.
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        SwayFrameReader reader;
        reader.append(bytes.left(cut));
        std::vector<SwayFrame> got = ReadAll(reader);
        reader.append(bytes.mid(cut));
        for (SwayFrame& frame : ReadAll(reader))
            got.push_back(frame);
        EXPECT_EQ(sent, got) << "cut at " << cut;
        EXPECT_FALSE(reader.broken());
    }
    // The top bit of the type marks an event.
    EXPECT_TRUE((SwayFrame{0x80000005u, ""}.isEvent()));
    EXPECT_FALSE((SwayFrame{0, ""}.isEvent()));
}

// Bytes that are not sway's end the reading, told as early as they show; nothing after counts.
TEST(SwayFramesTest, BytesThatAreNoFramesBreakTheReader) {
    QByteArray tooLong = SwayFrameBytes(4, "");
    const std::uint32_t length = platform::desktop::LongestSwayPayload + 1;
    // The length stands right after the six bytes of i3-ipc. No payload follows, so the header
    // alone must break the reader.
    std::memcpy(tooLong.data() + 6, &length, 4);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a wrong start, before six bytes are in", "i3-x"},
        {"a wrong start after a good frame", SwayFrameBytes(0, "[]") + "I3-ipc"},
        {"a length beyond any of sway's", tooLong},
    };
    for (const auto& c : cases) {
        SwayFrameReader reader;
        reader.append(c.bytes);
        // The second row's bad bytes come to light only once the good frame before them has been
        // taken out.
        ReadAll(reader);
        EXPECT_TRUE(reader.broken()) << c.what;
        reader.append(SwayFrameBytes(4, "{}"));
        EXPECT_EQ(std::nullopt, reader.next()) << c.what;
    }
}

}  // namespace
