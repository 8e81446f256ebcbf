#include "engine/render/effects/EffectAtlas.h"

namespace engine {
namespace {

constexpr int CellCount = 8;
constexpr int CellPixels = 128;
static_assert(EnumNames<EffectSprite>.size() <= CellCount);

/// The share of its cell that a sprite fills. The rest is clear, so that small mipmaps do not mix neighbours.
constexpr float Fill = 0.875f;

/// 1 up to `inner`, easing to 0 at `outer`.
float Falloff(float value, float inner, float outer) { return SmoothStep(1, 0, InverseLerp(inner, outer, value)); }

/// The opacity of a sprite at a point, -1 to 1 each way. Its length runs along x.
float Opacity(EffectSprite sprite, float x, float y) {
    const float radius = Length(Vector2{x, y});
    switch (sprite) {
    case EffectSprite::Dot: return Falloff(radius, 0.1f, 1);
    case EffectSprite::Disc: return Falloff(radius, 0.85f, 1);
    case EffectSprite::Ring: return Falloff(Abs(radius - 0.84f), 0.04f, 0.16f);
    case EffectSprite::Star: return Max(Falloff(Sqrt(Abs(x)) + Sqrt(Abs(y)), 0.8f, 1.05f), 0.5f * Falloff(radius, 0, 0.6f));
    case EffectSprite::Streak: return Falloff(Abs(y) + x * x, 0.3f, 1);
    case EffectSprite::Puff: {
        const float angle = Atan2(y, x);
        return Falloff(radius / (0.86f + 0.08f * Sin(5 * angle) + 0.05f * Sin(3 * angle + 1)), 0.6f, 1);
    }
    case EffectSprite::Square: return Falloff(Max(Abs(x), Abs(y)), 0.9f, 1);
    }
    return 0;
}

Image PaintSprites() {
    Image image({CellCount * CellPixels, CellPixels}, Color::White);
    const auto inSprite = [](int pixel) { return ((pixel % CellPixels + 0.5f) / CellPixels * 2 - 1) / Fill; };
    for (int y = 0; y < CellPixels; ++y) {
        for (int x = 0; x < CellCount * CellPixels; ++x) {
            const float opacity = Opacity(static_cast<EffectSprite>(x / CellPixels), inSprite(x), inSprite(y));
            image.Bytes[(y * CellCount * CellPixels + x) * 4 + 3] = static_cast<std::uint8_t>(RoundToInt(opacity * 255));
        }
    }
    return image;
}

} // namespace

// Sprites are soft: they fade where they pass into a surface instead of ending in its line.
EffectAtlas::EffectAtlas() : Sprites(PaintSprites()) {
    static const Name soft = "SOFT";
    Additive.SetKeyword(soft, true);
    Blended.SetKeyword(soft, true);
}

Vector2 EffectAtlas::Uv(EffectSprite sprite, float u, float v) {
    return {(static_cast<int>(sprite) + 0.5f + (u - 0.5f) * Fill) / CellCount, 0.5f + (v - 0.5f) * Fill};
}

} // namespace engine
