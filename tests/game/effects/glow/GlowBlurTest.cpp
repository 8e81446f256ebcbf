#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "game/effects/glow/GlowBlur.h"
#include "tests/support/DrawTest.h"

namespace game {
namespace {

using GlowBlurTest = DrawTest;

// Blurred only over the shapes grown by the halo's reach, the glow is the same to the bit as one blurred over the whole
// picture: nothing of it reaches past that, and what lay in the target before is cleared.
TEST_F(GlowBlurTest, BlurringOnlyTheHaloMakesTheGlowOfTheWholePicture) {
    const PixelSize size{160, 120};
    RenderTexture shapes(size, TargetFormat::Color);
    RenderTexture whole(GlowBlurSize(size), TargetFormat::Color), halo(GlowBlurSize(size), TargetFormat::Color);
    Texture white(Image({1, 1}, Color::White));
    Material blur("Hidden/Blur");
    const int reach = GlowReach();
    for (const PixelArea shape :
         {PixelArea{70, 50, 3, 2}, PixelArea{0, 0, 5, 7}, PixelArea{150, 113, 10, 7}, PixelArea{37, 21, 1, 1}}) {
        shapes.Clear(Color::Clear);
        Blit(white, shapes, shape);
        BlurGlow(shapes, whole, blur);
        const int left = Max(shape.X - reach, 0), bottom = Max(shape.Y - reach, 0);
        const int right = Min(shape.X + shape.Width + reach, size.Width);
        const int top = Min(shape.Y + shape.Height + reach, size.Height);
        halo.Clear(Color::White);
        BlurGlow(shapes, halo, blur, PixelArea{left, bottom, right - left, top - bottom});
        const Image glow = whole.ReadPixels();
        EXPECT_GT(*std::max_element(glow.Bytes.begin(), glow.Bytes.end()), 0) << shape.X;
        EXPECT_EQ(glow.Bytes, halo.ReadPixels().Bytes) << shape.X;
    }
    halo.Clear(Color::White);
    BlurGlow(shapes, halo, blur, PixelArea{});
    EXPECT_EQ(halo.ReadPixels().Bytes, Image(GlowBlurSize(size)).Bytes);
}

} // namespace
} // namespace game
