#include "game/effects/glow/GlowBlur.h"

#include "engine/render/Material.h"
#include "engine/render/Render.h"
#include "engine/render/RenderTexture.h"

namespace game {
namespace {

constexpr int BlurSteps = 2;
/// How far each half of a blur step reaches, in texels of the quarter size: two steps so far spread a shape as wide
/// as four that reach 1.5 texels at half the size, which the halo was first drawn with.
constexpr float BlurTexels = 1.06f;

/// Pixels of the picture across a texel of the quarter size.
constexpr int QuarterTexel = 4;

} // namespace

PixelSize GlowBlurSize(PixelSize picture) { return picture / 2 / 2; }

// Each step's taps reach the texels that the last one's filtered read touches; the shrinking and the composite's filtered
// read each reach one texel more, and one to spare covers the rounding of a size that four does not divide.
int GlowReach() { return (BlurSteps * CeilToInt(2 * BlurTexels) + 3) * QuarterTexel; }

void BlurGlow(RenderTexture& shapes, RenderTexture& blurred, Material& blur) {
    // Halved twice, so that each texel is the mean of the sixteen pixels under it and no thin shape is lost.
    {
        const TemporaryTexture half(shapes.Size() / 2);
        Blit(shapes, *half);
        blurred.Clear(Color::Clear);
        Blit(*half, blurred);
    }
    const Vector2 texels = blurred.Size().AsVector();
    blur.SetVector("_BlurSize", {BlurTexels / texels.x, BlurTexels / texels.y});
    for (int step = 0; step < BlurSteps; ++step) {
        const TemporaryTexture across(blurred.Size());
        Blit(blurred, *across, blur, 0);
        Blit(*across, blurred, blur, 1);
    }
}

} // namespace game
