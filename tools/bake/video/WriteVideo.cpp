/*
 * Encodes the painted frames as Theora in an Ogg file. The writer sends the headers when it is
 * made; then each frame is painted, converted to three planes, encoded and its packets written
 * before the next one is begun. The last frame must be announced as such, which ends the stream
 * and checks the file.
 */
#include "bake/video/Video.h"

#include <array>
#include <fstream>
#include <theora/theoraenc.h>

namespace bake {
namespace {

constexpr int Quality = 56; ///< of 63: smooth gradients band easily

/// Theora codes whole blocks of 16 pixels.
int Padded(int pixels) { return (pixels + 15) / 16 * 16; }

/// Luma and the two colour differences, in the studio range of BT.601.
std::array<float, 3> ToYCbCr(Color color) {
    // The weights add up to 1, so white gives a luma of 235 and leaves both differences at 128,
    // while pure blue takes its own difference to 240.
    const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {16 + 219 * luma, 128 + 224 * (color.b - luma) / 1.772f, 128 + 224 * (color.r - luma) / 1.402f};
}

class TheoraWriter {
public:
    TheoraWriter(const Path& file, const Video& video) : Format(video), File(file, std::ios::binary) {
        th_info info;
        th_info_init(&info);
        // The frame is padded but the picture keeps its size: 270 rows are coded as 272, and
        // players show 270.
        info.frame_width = Padded(video.Width);
        info.frame_height = Padded(video.Height);
        info.pic_width = video.Width;
        info.pic_height = video.Height;
        info.fps_numerator = video.FramesPerSecond;
        info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
        info.pixel_fmt = TH_PF_420;
        info.quality = Quality;
        Encoder = th_encode_alloc(&info);
        // Throwing from here skips the destructor, which has nothing to free yet: there is no
        // encoder and the stream is not set up.
        if (!Encoder) throw Error("the video encoder refuses this size");
        ogg_stream_init(&Stream, 1);
        WriteHeaders();
    }
    TheoraWriter(const TheoraWriter&) = delete;
    ~TheoraWriter() {
        ogg_stream_clear(&Stream);
        th_encode_free(Encoder);
    }

    void AddFrame(const std::vector<Color>& pixels, bool isLast) {
        std::array<std::vector<unsigned char>, 3> planes;
        th_ycbcr_buffer buffer;
        for (int plane = 0; plane < 3; ++plane) {
            // Colour has half the resolution both ways, taken from the top left pixel of each two
            // by two block.
            const int pitch = plane == 0 ? 1 : 2;
            const int width = Padded(Format.Width) / pitch, height = Padded(Format.Height) / pitch;
            planes[plane].reserve(width * height);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) planes[plane].push_back(Sample(pixels, x * pitch, y * pitch, plane));
            }
            // The buffer only points into planes, which must live until the encoder has read them.
            buffer[plane] = {width, height, width, planes[plane].data()};
        }
        if (th_encode_ycbcr_in(Encoder, buffer) != 0) throw Error("the video encoder refuses a frame");
        // One frame can yield several packets or none, so they are drained until the encoder has
        // no more.
        for (ogg_packet packet; th_encode_packetout(Encoder, isLast, &packet) > 0;) Write(packet);
        // Stream errors stick, so this one test also catches a file that did not open or an
        // earlier failed write.
        if (isLast && !File.flush()) throw Error("cannot write the video");
    }

private:
    unsigned char Sample(const std::vector<Color>& pixels, int x, int y, int plane) const {
        // The padding repeats the last row and column, which avoids a hard edge inside the outer
        // blocks.
        const Color color = pixels[Min(y, Format.Height - 1) * Format.Width + Min(x, Format.Width - 1)];
        return static_cast<unsigned char>(Clamp(ToYCbCr(color)[plane] + 0.5f, 0.0f, 255.0f));
    }

    void WriteHeaders() {
        th_comment comment;
        th_comment_init(&comment);
        for (ogg_packet packet; th_encode_flushheader(Encoder, &comment, &packet) > 0;) Write(packet);
        th_comment_clear(&comment);
    }

    void Write(ogg_packet& packet) {
        ogg_stream_packetin(&Stream, &packet);
        // Flushing closes a page after each packet, which also gives the first header the page of
        // its own that Ogg Theora demands.
        for (ogg_page page; ogg_stream_flush(&Stream, &page) != 0;) {
            File.write(reinterpret_cast<const char*>(page.header), page.header_len);
            File.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    const Video& Format;
    std::ofstream File;
    th_enc_ctx* Encoder = nullptr;
    ogg_stream_state Stream{};
};

} // namespace

void WriteVideo(const Path& file, const Video& video) {
    TheoraWriter writer(file, video);
    for (int frame = 0; frame < video.FrameCount; ++frame) {
        // Stops short of 1, which would show the first frame twice in a row: of 96 frames the last
        // is at 95/96.
        const float progress = static_cast<float>(frame) / static_cast<float>(video.FrameCount);
        writer.AddFrame(PaintFrame(video, progress), frame + 1 == video.FrameCount);
    }
}

} // namespace bake
