#pragma once

#include "engine/canvas/video/TheoraFile.h"
#include "engine/render/Texture.h"

namespace engine {

/// Decodes a film into a texture.
class VideoScreen {
public:
    explicit VideoScreen(std::shared_ptr<const TheoraFile> film);

    bool Shows(const TheoraFile& film) const { return Film.get() == &film; }
    PixelSize Size() const { return Pixels.Size; }

    /// The picture that many seconds into the film.
    Texture& PictureAt(double seconds);

private:
    void DecodeUpTo(int frame);
    void ConvertColors();

    std::shared_ptr<const TheoraFile> Film;
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> Decoder;
    int DecodedFrame = -1;
    Image Pixels;
    Texture Picture;
};

} // namespace engine
