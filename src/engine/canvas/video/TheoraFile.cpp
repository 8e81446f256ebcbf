/*
 * Reads a whole Ogg file and keeps its first stream as Theora headers and a list of compressed
 * frames, so that decoding can start at a key frame anywhere in it. The constructor passes packets
 * from `OggReader` to `Take` until the stream ends, and then checks the format that the headers
 * gave.
 */
#include "engine/canvas/video/TheoraFile.h"

#include "engine/data/Resources.h"

#include <utility>

namespace engine {
namespace {

constexpr ogg_uint32_t LongestSide = 4096; // pixels

/// The packets of the first stream in an Ogg file.
class OggReader {
public:
    explicit OggReader(std::string_view bytes) {
        ogg_sync_init(&Pages);
        ogg_stream_init(&Stream, 0);
        const auto size = static_cast<long>(bytes.size());
        std::ranges::copy(bytes, ogg_sync_buffer(&Pages, size));
        ogg_sync_wrote(&Pages, size);
    }
    ~OggReader() {
        ogg_stream_clear(&Stream);
        ogg_sync_clear(&Pages);
    }
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    /// False at the stream's end. Throws when a part is damaged or missing.
    bool Read(ogg_packet& packet) {
        // Zero means that the stream needs another page, and a negative result reports a gap. All
        // bytes are in `Pages` from the start, so a page that cannot be had now will not come
        // later.
        for (;;) {
            const int result = ogg_stream_packetout(&Stream, &packet);
            if (result > 0) return true;
            if (result == 0 && ogg_stream_eos(&Stream)) return false;
            ogg_page page;
            if (result < 0 || ogg_sync_pageout(&Pages, &page) != 1) throw Error("it is damaged or cut short");
            // The stream was set up with serial number 0, so it must take on the first page's
            // number before that page goes in.
            if (!std::exchange(HasBegun, true)) ogg_stream_reset_serialno(&Stream, ogg_page_serialno(&page));
            ogg_stream_pagein(&Stream, &page); // which refuses the pages of other streams
        }
    }

private:
    ogg_sync_state Pages;
    ogg_stream_state Stream;
    bool HasBegun = false;
};

} // namespace

TheoraFile::StreamHeaders::StreamHeaders() {
    th_info_init(&Info);
    th_comment_init(&Comment);
}

// Runs even when the constructor of `TheoraFile` throws, as `Headers` is complete by then. `Setup`
// may still be null, which libtheora accepts.
TheoraFile::StreamHeaders::~StreamHeaders() {
    th_setup_free(Setup);
    th_comment_clear(&Comment);
    th_info_clear(&Info);
}

TheoraFile::TheoraFile(const std::filesystem::path& file) {
    OggReader reader(ReadFile(file).value_or(""));
    for (ogg_packet packet; reader.Read(packet);) Take(packet);
    if (Frames.empty() || Format().pic_width == 0 || Format().pic_height == 0) throw Error("it has no pictures");
    if (std::max(Format().frame_width, Format().frame_height) > LongestSide) throw Error("its pictures are too large");
}

void TheoraFile::Take(ogg_packet& packet) {
    if (Frames.empty()) {
        // A positive result means a header. Zero means the first picture, which must fall through
        // to become frame 0.
        const int result = th_decode_headerin(&Headers.Info, &Headers.Comment, &Headers.Setup, &packet);
        if (result < 0) throw Error("it is not a Theora film");
        if (result > 0) return;
    }
    // Copied, because the packet points into the reader's memory, which is reused by later reads.
    Frames.emplace_back(packet.packet, packet.packet + packet.bytes);
}

double TheoraFile::FramesPerSecond() const {
    // Divided as doubles, so that 30000 / 1001 gives 29.97 and not 29.
    return static_cast<double>(Format().fps_numerator) / Format().fps_denominator;
}

ogg_packet TheoraFile::Packet(int frame) const {
    // The decoder only reads the bytes.
    const auto& bytes = Frames.at(frame);
    // Points into `Frames`, so the packet must not outlive this object.
    return {.packet = const_cast<unsigned char*>(bytes.data()), .bytes = std::ssize(bytes), .granulepos = -1};
}

int TheoraFile::KeyFrameFor(int frame) const {
    for (; frame > 0; --frame) {
        // With key frames at 0 and 64, frame 70 leads to 64 and frame 50 to 0.
        if (ogg_packet packet = Packet(frame); th_packet_iskeyframe(&packet) == 1) break;
    }
    return frame;
}

} // namespace engine
