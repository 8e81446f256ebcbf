/*
 * Shows a film at a given moment by decoding up to that frame, converting it to RGBA and uploading
 * it. `DecodedFrame` is the last frame given to the decoder: asking for it again costs no work,
 * and a later one can often go on from there.
 */
#include "engine/canvas/video/VideoScreen.h"

namespace engine {
namespace {

/// Takes 8.8 fixed point.
std::uint8_t ToByte(int value) { return static_cast<std::uint8_t>(std::clamp((value + 128) >> 8, 0, 255)); }

/// From the studio range of BT.601.
void WriteRgba(int luma, int blue, int red, std::uint8_t* pixel) {
    // Stretches the studio range to the full one: a luma of 16 becomes 0, and 235 becomes 255.
    const int light = 298 * (luma - 16);
    pixel[0] = ToByte(light + 409 * (red - 128));
    pixel[1] = ToByte(light - 100 * (blue - 128) - 208 * (red - 128));
    pixel[2] = ToByte(light + 516 * (blue - 128));
    pixel[3] = 255;
}

} // namespace

VideoScreen::VideoScreen(std::shared_ptr<const TheoraFile> film)
    : Film(std::move(film)), Decoder(th_decode_alloc(&Film->Format(), Film->Setup()), th_decode_free),
      Pixels({static_cast<int>(Film->Format().pic_width), static_cast<int>(Film->Format().pic_height)}) {
    if (!Decoder) throw Error("the film cannot be decoded");
    Picture.Upload(Pixels.Size, PixelFormat::Rgba, nullptr);
}

Texture& VideoScreen::PictureAt(double seconds) {
    // At 25 frames per second, 1.99 seconds give frame 49. Times outside the film show its first
    // or last frame.
    const int frame = Clamp(static_cast<int>(seconds * Film->FramesPerSecond()), 0, Film->FrameCount() - 1);
    if (frame != DecodedFrame) {
        DecodeUpTo(frame);
        ConvertColors();
        Picture.UploadPart(0, 0, Pixels.Size, PixelFormat::Rgba, Pixels.Bytes.data());
    }
    return Picture;
}

void VideoScreen::DecodeUpTo(int frame) {
    const int key = Film->KeyFrameFor(frame);
    // Frames build on those before them, so the decoder either goes on or restarts at the key
    // frame. With key frames at 0 and 64 and frame 10 decoded, frame 12 needs only 11 and 12,
    // frame 70 needs 64 to 70, and frame 5 needs 0 to 5.
    if (DecodedFrame < key || DecodedFrame > frame) DecodedFrame = key - 1;
    while (DecodedFrame < frame) {
        const ogg_packet packet = Film->Packet(++DecodedFrame);
        th_decode_packetin(Decoder.get(), &packet, nullptr);
    }
}

void VideoScreen::ConvertColors() {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(Decoder.get(), planes);
    // The colour planes may have half the width or height of the luma plane, depending on the
    // film's format.
    const int shiftX = planes[1].width < planes[0].width ? 1 : 0;
    const int shiftY = planes[1].height < planes[0].height ? 1 : 0;
    const int left = static_cast<int>(Film->Format().pic_x);
    const int top = static_cast<int>(Film->Format().pic_y);
    const auto [width, height] = Pixels.Size;

    std::uint8_t* pixel = Pixels.Bytes.data();
    // The planes run from the top down, and the rows are written from the lowest up.
    for (int y = top + height - 1; y >= top; --y) {
        const unsigned char* luma = planes[0].data + y * planes[0].stride;
        const unsigned char* blue = planes[1].data + (y >> shiftY) * planes[1].stride;
        const unsigned char* red = planes[2].data + (y >> shiftY) * planes[2].stride;
        for (int x = left; x < left + width; ++x, pixel += 4) {
            // `x` counts from the edge of the frame, not of the picture, so halving it finds the
            // right colour sample even when `left` is odd.
            WriteRgba(luma[x], blue[x >> shiftX], red[x >> shiftX], pixel);
        }
    }
}

} // namespace engine
