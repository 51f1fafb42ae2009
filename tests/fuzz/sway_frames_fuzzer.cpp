// sway's IPC frames as the socket hands them over: any bytes, cut anywhere, are read without
// harm; the frames read are the same however the bytes are cut, and written again they are
// the bytes they were read from.

#include "platform/desktop/sway_frames.h"

#include <QByteArray>

#include <cstdlib>
#include <vector>

namespace {

using platform::desktop::SwayFrame;
using platform::desktop::SwayFrameReader;

std::vector<SwayFrame> Drain(SwayFrameReader& reader) {
    std::vector<SwayFrame> frames;
    while (auto frame = reader.next())
        frames.push_back(*frame);
    return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte says where the socket cuts the rest: every that many bytes (1 to 256).
    const std::size_t step = static_cast<std::size_t>(data[0]) + 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    SwayFrameReader whole;
    whole.append(bytes);
    const std::vector<SwayFrame> frames = Drain(whole);

    SwayFrameReader cut;
    std::vector<SwayFrame> pieces;
    for (qsizetype at = 0; at < bytes.size(); at += static_cast<qsizetype>(step)) {
        cut.append(bytes.mid(at, static_cast<qsizetype>(step)));
        for (SwayFrame& frame : Drain(cut))
            pieces.push_back(frame);
    }
    if (pieces != frames || cut.broken() != whole.broken())
        std::abort();

    QByteArray again;
    for (const SwayFrame& frame : frames) {
        if (frame.payload.size() > static_cast<qsizetype>(platform::desktop::LongestSwayPayload))
            std::abort();
        again += platform::desktop::SwayFrameBytes(frame.type, frame.payload);
    }
    if (!bytes.startsWith(again))
        std::abort();
    return 0;
}
