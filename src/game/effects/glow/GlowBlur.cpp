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

/// The texels of a picture `shrink` times smaller that cover the area, within `size`.
PixelArea Shrunk(const PixelArea& area, int shrink, PixelSize size) {
    const int left = area.X / shrink, bottom = area.Y / shrink;
    const int right = Min((area.X + area.Width + shrink - 1) / shrink, size.Width);
    const int top = Min((area.Y + area.Height + shrink - 1) / shrink, size.Height);
    return {left, bottom, right - left, top - bottom};
}

} // namespace

PixelSize GlowBlurSize(PixelSize picture) { return picture / 2 / 2; }

// Each step's taps reach the texels that the last one's filtered read touches; the shrinking and the composite's filtered
// read each reach one texel more, and one to spare covers the rounding of a size that four does not divide.
int GlowReach() { return (BlurSteps * CeilToInt(2 * BlurTexels) + 3) * QuarterTexel; }

// Outside the halo the shapes are clear, and so is all that the steps make of them there: each pass drawn only over
// the halo, with the rest of what it reads cleared, makes the same texels as one over the whole picture.
void BlurGlow(RenderTexture& shapes, RenderTexture& blurred, Material& blur, const std::optional<PixelArea>& halo) {
    const std::optional<PixelArea> quarter =
        halo ? std::optional(Shrunk(*halo, QuarterTexel, blurred.Size())) : std::nullopt;
    blurred.Clear(Color::Clear);
    if (quarter && (quarter->Width == 0 || quarter->Height == 0)) return;
    // Halved twice, so that each texel is the mean of the sixteen pixels under it and no thin shape is lost.
    {
        const TemporaryTexture half(shapes.Size() / 2);
        if (halo) {
            half->Clear(Color::Clear);
            Blit(shapes, *half, Shrunk(*halo, 2, half->Size()));
            Blit(*half, blurred, *quarter);
        } else {
            Blit(shapes, *half);
            Blit(*half, blurred);
        }
    }
    const Vector2 texels = blurred.Size().AsVector();
    blur.SetVector("_BlurSize", {BlurTexels / texels.x, BlurTexels / texels.y});
    for (int step = 0; step < BlurSteps; ++step) {
        const TemporaryTexture across(blurred.Size());
        if (quarter) {
            across->Clear(Color::Clear);
            Blit(blurred, *across, blur, 0, *quarter);
            Blit(*across, blurred, blur, 1, *quarter);
        } else {
            Blit(blurred, *across, blur, 0);
            Blit(*across, blurred, blur, 1);
        }
    }
}

} // namespace game
