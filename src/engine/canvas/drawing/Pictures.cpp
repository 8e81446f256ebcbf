#include "engine/canvas/drawing/Pictures.h"

#include "engine/Scene.h"

namespace engine {
namespace {

// An SVG is rasterised in steps of size, so that one that grows or pulses needs only a few renditions.
constexpr float LevelsPerDoubling = 2;
constexpr float SmallestSide = 16, LargestSide = 2048; // pixels

struct KnownPictures : std::map<std::string, Picture> {};

} // namespace

Picture::Picture(const std::string& file) : File(file) {
    try {
        OwnSize = Image::Load(File).Size.AsVector();
    } catch (const Error& failure) {
        LogError("{}", failure.what());
    }
    if (File.extension() != ".svg") Renditions[0] = {&Bitmap.emplace(File)};
}

const Patch* Picture::AtScale(float scale) {
    if (!(OwnSize.x > 0 && OwnSize.y > 0)) return nullptr;
    const float side = Max(OwnSize.x, OwnSize.y);
    scale = Clamp(scale, SmallestSide / side, LargestSide / side);
    constexpr float Tolerance = 0.01f; // a picture shown at its own size must not tip over into the next level
    const int level = Bitmap ? 0 : CeilToInt(std::log2(scale) * LevelsPerDoubling - Tolerance);

    if (!Renditions.contains(level)) {
        const Vector2 size = OwnSize * Min(std::exp2(level / LevelsPerDoubling), LargestSide / side);
        Image image = Image::Load(File, {CeilToInt(size.x), CeilToInt(size.y)});
        image.Premultiply();
        Renditions[level] = Service<Atlas>().Add(image);
    }
    return &Renditions[level];
}

Picture& PictureOf(const std::string& file) { return Service<KnownPictures>().try_emplace(file, file).first->second; }

} // namespace engine
