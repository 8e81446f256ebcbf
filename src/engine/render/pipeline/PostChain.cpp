#include "engine/render/pipeline/PostChain.h"

#include "engine/render/Enabled.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Quality.h"

namespace engine {
namespace {

enum BloomPass { Extract, BlurAcross, BlurUp };

/// Rows of the blurred picture, whatever the resolution, so that a halo keeps its size.
constexpr int GlowRows = 90;

} // namespace

void PostChain::Run(RenderTexture& scene, RenderTexture& output) {
    static const Name glowTexture = "_GlowTex";
    Configure();
    if (Service<Quality>().Bloom) Finish.SetTexture(glowTexture, GatherGlow(scene).AsAsset());
    if (scene.Size() == output.Size()) {
        Blit(scene, output, Finish);
    } else {
        const TemporaryTexture finished(scene.Size());
        Blit(scene, *finished, Finish);
        Blit(*finished, output);
    }
    Finish.SetTexture(glowTexture, nullptr);
}

TemporaryTexture PostChain::GatherGlow(RenderTexture& scene) const {
    const int divisor = Max(scene.Size().Height / (2 * GlowRows), 1);
    const TemporaryTexture glowing(scene.Size() / divisor);
    const TemporaryTexture smeared(glowing->Size() / 2), blurred(glowing->Size() / 2);
    Blit(scene, *glowing, Bloom, Extract);
    Blit(*glowing, *smeared, Bloom, BlurAcross);
    Blit(*smeared, *blurred, Bloom, BlurUp);
    return blurred;
}

void PostChain::Configure() {
    const Quality& quality = Service<Quality>();
    Finish.SetKeyword("FXAA", quality.AntiAliasing > AntiAliasingMode::None);
    Finish.SetKeyword("BLOOM", quality.Bloom);
    Finish.SetKeyword("GRADING", quality.ColorGrading);

    const PostProcessing& settings = FirstEnabledOrDefault<PostProcessing>();
    Finish.SetFloat("_BloomIntensity", settings.BloomIntensity);
    Finish.SetColor("_Gain", settings.Filter * settings.Exposure);
    Finish.SetFloat("_Contrast", settings.Contrast);
    Finish.SetFloat("_Saturation", settings.Saturation);
    Finish.SetFloat("_Vignette", settings.Vignette);
}

} // namespace engine
