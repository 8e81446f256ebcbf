/*
 * Paints a square texture whose four channels hold different tiling noises. Each TilingNoise draws
 * its slopes from one shared generator when it is built, so the fixed seed and the order of
 * construction together decide the picture.
 */
#include "engine/render/pipeline/Noise.h"

#include "engine/math/Random.h"

namespace engine {
namespace {

constexpr int Pixels = 256;

/// Gradient noise that repeats after `cells` cells each way.
class TilingNoise {
public:
    TilingNoise(int cells, RandomGenerator& random) : Cells(cells) {
        for (int index = 0; index < cells * cells; ++index) {
            const float angle = random.Range(0.0f, 2 * Pi);
            Slopes.push_back({Cos(angle), Sin(angle)});
        }
    }

    /// About -0.6 to 0.6.
    float At(int pixelX, int pixelY) const {
        // The cell count must divide Pixels evenly. With 4 cells a span is 64, so pixel 200 lies
        // in cell 3, 0.125 of the way across; its right-hand corner wraps to column 0, which makes
        // the edges meet.
        const int span = Pixels / Cells, x = pixelX / span, y = pixelY / span;
        const Vector2 within = Vector2{static_cast<float>(pixelX % span), static_cast<float>(pixelY % span)} / span;
        const auto corner = [&](int right, int up) {
            const Vector2 offset{within.x - right, within.y - up};
            return Dot(Slopes[(y + up) % Cells * Cells + (x + right) % Cells], offset);
        };
        return SmoothStep(SmoothStep(corner(0, 0), corner(1, 0), within.x),
                          SmoothStep(corner(0, 1), corner(1, 1), within.x), within.y);
    }

private:
    int Cells;
    std::vector<Vector2> Slopes;
};

} // namespace

void PaintNoise(Texture& texture) {
    RandomGenerator random(7);
    const TilingNoise broad(4, random), medium(8, random), other(8, random), fine(16, random), finest(32, random);
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < Pixels; ++y) {
        for (int x = 0; x < Pixels; ++x) {
            const float billows =
                0.8f * broad.At(x, y) + 0.5f * medium.At(x, y) + 0.25f * fine.At(x, y) + 0.13f * finest.At(x, y);
            for (const float value : {billows, medium.At(x, y), other.At(x, y), finest.At(x, y)}) {
                // Zero lands mid-range, and 0.125 becomes 0.6, or byte 153. Values beyond 0.625
                // either way are clamped, which the summed billows can reach; unclamped, they
                // would not fit a byte.
                bytes.push_back(static_cast<std::uint8_t>(RoundToInt(Clamp01(0.5f + 0.8f * value) * 255)));
            }
        }
    }
    texture.Upload({Pixels, Pixels}, PixelFormat::Rgba, bytes.data());
}

} // namespace engine
