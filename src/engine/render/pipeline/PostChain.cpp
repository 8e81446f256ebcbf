#include "engine/render/pipeline/PostChain.h"

#include "engine/render/Camera.h"
#include "engine/render/Enabled.h"
#include "engine/render/Light.h"
#include "engine/render/PassTimes.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Quality.h"
#include "engine/render/pipeline/Lighting.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

enum BloomPass { Extract, BlurAcross, BlurUp };
namespace OcclusionPass {
enum { Find, BlurAcross, BlurUp };
}
/// The quality of occlusion that the last pass spreads over the whole picture along each surface.
constexpr int SpreadOcclusion = 3;

/// Rows of the blurred picture, whatever the resolution, so that a halo keeps its size.
constexpr int GlowRows = 90;

const Name DepthTexture = "_DepthTex", DepthParams = "_DepthParams";

/// Near and far clip, and the half width and height seen at a distance of one.
Vector4 DepthParamsOf(const Camera& camera, PixelSize size) {
    const Matrix4 lens = camera.ProjectionMatrix(size.Aspect());
    return {camera.NearClip, camera.FarClip, 1 / lens.At(0, 0), 1 / lens.At(1, 1)};
}

void SetColumns(Material& material, std::string_view name, const Matrix4& matrix) {
    for (int column = 0; column < 4; ++column) {
        material.SetVector(std::string(name) + std::to_string(column),
                           {matrix.At(0, column), matrix.At(1, column), matrix.At(2, column), matrix.At(3, column)});
    }
}

Matrix4 ViewProjectionOf(const Camera& camera, PixelSize size) {
    return camera.ProjectionMatrix(size.Aspect()) * camera.ViewMatrix();
}

/// The brightest directional light, which is the sun.
const Light* FindSun() {
    const Light* sun = nullptr;
    const auto brightness = [](const Light& light) {
        return (light.Color.r + light.Color.g + light.Color.b) * light.Intensity;
    };
    for (const Light& light : AllEnabled<Light>()) {
        if (light.Type == LightType::Directional && (!sun || brightness(light) > brightness(*sun))) sun = &light;
    }
    return sun;
}

/// The air that the sun lights, which a stage gives where its sun can stand in view; without it there are no shafts.
const VolumetricLight* ScatteringAir() {
    const Light* sun = FindSun();
    const VolumetricLight* air = sun ? sun->Object().GetComponent<VolumetricLight>().Get() : nullptr;
    return air && air->IsEnabled() ? air : nullptr;
}

/// Where the sun stands in the picture; z is its distance in front of the camera, negative behind.
Vector3 SunInPicture(const Camera& camera, Vector3 toSun) {
    return camera.WorldToViewportPoint(camera.Position() + toSun * camera.FarClip * 0.5f);
}

} // namespace

void PostChain::Run(RenderTexture& scene, RenderTexture& output) {
    static const Name glowTexture = "_GlowTex", occlusionTexture = "_OcclusionTex", shaftTexture = "_ShaftTex";
    const Quality& quality = Service<Quality>();
    const Ref<Camera> camera = Camera::Main();
    const bool hasDepth = camera && scene.Format() == TargetFormat::ColorAndDepth;
    Configure(hasDepth ? camera.Get() : nullptr);
    if (hasDepth) {
        Finish.SetTexture(DepthTexture, {std::shared_ptr<Texture>(std::shared_ptr<Texture>{}, &scene.Depth())});
        Finish.SetVector(DepthParams, DepthParamsOf(*camera, scene.Size()));
    }
    if (quality.Bloom) {
        const PassTimes::Scope timing("bloom");
        Finish.SetTexture(glowTexture, GatherGlow(scene).AsAsset());
    }

    std::optional<TemporaryTexture> occlusion, shafts;
    if (hasDepth && quality.AmbientOcclusion > 0) {
        const PassTimes::Scope timing("occlusion");
        occlusion = Occlusion(scene, Min(quality.AmbientOcclusion, 3));
    }
    const VolumetricLight* air = quality.VolumetricLight != VolumetricResolution::Off ? ScatteringAir() : nullptr;
    // With the sun behind the camera every ray toward it takes no light.
    if (hasDepth && air && SunInPicture(*camera, -FindSun()->Forward()).z > 0) {
        const PassTimes::Scope timing("light shafts");
        shafts = Shafts(scene, *camera, *air, quality.VolumetricLight == VolumetricResolution::Half);
    }
    Finish.SetKeyword("OCCLUSION", occlusion.has_value());
    Finish.SetKeyword("SPREAD", occlusion && quality.AmbientOcclusion >= SpreadOcclusion);
    Finish.SetKeyword("SHAFTS", shafts.has_value());
    Finish.SetTexture(occlusionTexture, occlusion ? occlusion->AsAsset() : nullptr);
    Finish.SetTexture(shaftTexture, shafts ? shafts->AsAsset() : nullptr);

    // The passes that move pixels read the scene as it was drawn, and hand on what they make.
    RenderTexture* source = &scene;
    std::optional<TemporaryTexture> smeared;
    if (hasDepth && quality.MotionBlur) {
        const PassTimes::Scope timing("motion blur");
        smeared.emplace(scene.Size());
        Smear(scene, **smeared, *camera);
        source = &**smeared;
    }
    if (hasDepth) LastViewProjection = ViewProjectionOf(*camera, scene.Size());
    const bool smaa = quality.AntiAliasing == AntiAliasingMode::Smaa;

    // The blend along edges needs a depth to test, which a window lacks.
    const bool fits = source->Size() == output.Size() && (!smaa || output.Format() == TargetFormat::ColorAndDepth);
    const PassTimes::Scope timing("finish");
    if (fits) {
        if (smaa) FinishAlongEdges(*source, output);
        else Blit(*source, output, Finish);
    } else {
        const TemporaryTexture finished(source->Size(), smaa ? TargetFormat::ColorAndDepth : TargetFormat::Color);
        if (smaa) FinishAlongEdges(*source, *finished);
        else Blit(*source, *finished, Finish);
        Blit(*finished, output);
    }
    for (const Name texture : {glowTexture, occlusionTexture, shaftTexture, DepthTexture}) {
        Finish.SetTexture(texture, nullptr);
    }
}

// The first pass finishes every pixel as if it had no edge, and finds the edges, which it marks in a second picture and
// in the depth: 0 where the blend changes the pixel, 1 elsewhere. The blend then redoes only the pixels at depth 0,
// which a pass over the whole picture at depth 0.5 reaches.
void PostChain::FinishAlongEdges(RenderTexture& source, RenderTexture& target) {
    static const Name edgesTexture = "_EdgesTex";
    const TemporaryTexture edges(source.Size());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    Finish.SetKeyword("EDGES", true);
    Blit(source, target, *edges, Finish);
    Finish.SetKeyword("EDGES", false);

    const PassTimes::Scope timing("edges");
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER);
    Finish.SetTexture(edgesTexture, edges.AsAsset());
    Finish.SetKeyword("SMAA", true);
    Blit(source, target, Finish);
    Finish.SetKeyword("SMAA", false);
    Finish.SetTexture(edgesTexture, nullptr);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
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

// At half size, blurred along each surface. The best quality has the last pass spread it over the whole picture keeping
// to each surface, which costs about half as much as finding it at full size and looks the same; the others leave that
// to the filtering of the texture.
TemporaryTexture PostChain::Occlusion(RenderTexture& scene, int quality) {
    static const Name strength = "_Strength";
    const TemporaryTexture occlusion(scene.Size() / 2);
    Occluder.SetKeyword("QUALITY 1", quality == 1);
    Occluder.SetKeyword("QUALITY 2", quality == 2);
    Occluder.SetKeyword("QUALITY 3", quality == 3);
    Occluder.SetFloat(strength, FirstEnabledOrDefault<PostProcessing>().AmbientOcclusion);
    Occluder.SetTexture(DepthTexture, {std::shared_ptr<Texture>(std::shared_ptr<Texture>{}, &scene.Depth())});
    Occluder.SetVector(DepthParams, Finish.GetVector(DepthParams));
    Blit(scene, *occlusion, Occluder, OcclusionPass::Find);
    const TemporaryTexture across(occlusion->Size());
    Blit(*occlusion, *across, Occluder, OcclusionPass::BlurAcross);
    Blit(*across, *occlusion, Occluder, OcclusionPass::BlurUp);
    Occluder.SetTexture(DepthTexture, nullptr);
    return occlusion;
}

TemporaryTexture PostChain::Shafts(RenderTexture& scene, const Camera& camera, const VolumetricLight& air, bool half) {
    static const Name sunUv = "_SunUv", sunView = "_SunView", sunColor = "_SunColor", scatter = "_Scatter",
                      noise = "_Noise", samples = "_SampleCount", clock = "_Clock";
    const TemporaryTexture shafts(scene.Size() / (half ? 2 : 4));
    const Light& sun = *FindSun();
    const Vector3 toSun = -sun.Forward();
    const Vector3 seen = SunInPicture(camera, toSun);

    Scatter.SetKeyword("NOISE", air.Noise);
    Scatter.SetVector(sunUv, {seen.x, seen.y, seen.z > 0 ? 1.0f : 0.0f});
    const Vector3 inView = Normalized(camera.ViewMatrix().TransformVector(toSun));
    Scatter.SetVector(sunView, {inView.x, inView.y, inView.z});
    Scatter.SetColor(sunColor, sun.Color * sun.Intensity);
    Scatter.SetVector(scatter, {air.ScatteringCoef, Clamp(air.MieG, -0.95f, 0.95f),
                                Clamp(air.MaxRayLength / 10, 0.05f, 1.0f), air.NoiseIntensity});
    Scatter.SetVector(noise, {air.NoiseScale, air.NoiseIntensityOffset, air.NoiseVelocity.x, air.NoiseVelocity.y});
    Scatter.SetFloat(samples, static_cast<float>(Clamp(air.SampleCount, 1, 128)));
    Scatter.SetFloat(clock, static_cast<float>(std::fmod(World::Current().Time.PreciseNow(), 3600.0)));
    Scatter.SetTexture(DepthTexture, {std::shared_ptr<Texture>(std::shared_ptr<Texture>{}, &scene.Depth())});
    Scatter.SetVector(DepthParams, DepthParamsOf(camera, scene.Size()));
    Blit(scene, *shafts, Scatter);
    Scatter.SetTexture(DepthTexture, nullptr);
    return shafts;
}

void PostChain::Smear(RenderTexture& scene, RenderTexture& target, const Camera& camera) {
    const Matrix4 now = ViewProjectionOf(camera, scene.Size());
    SetColumns(Blur, "_Reproject", LastViewProjection.value_or(now) * Inverse(now));
    Blur.SetTexture(DepthTexture, {std::shared_ptr<Texture>(std::shared_ptr<Texture>{}, &scene.Depth())});
    Blit(scene, target, Blur);
    Blur.SetTexture(DepthTexture, nullptr);
}

void PostChain::Configure(const Camera* camera) {
    static const Name aberration = "_Aberration";
    const Quality& quality = Service<Quality>();
    Finish.SetKeyword("FXAA", quality.AntiAliasing == AntiAliasingMode::Fxaa);
    Finish.SetKeyword("BLOOM", quality.Bloom);
    Finish.SetKeyword("GRADING", quality.ColorGrading);

    const PostProcessing& settings = FirstEnabledOrDefault<PostProcessing>();
    Finish.SetFloat("_BloomIntensity", settings.BloomIntensity);
    Finish.SetColor("_Gain", settings.Filter * settings.Exposure);
    Finish.SetFloat("_Contrast", settings.Contrast);
    Finish.SetFloat("_Saturation", settings.Saturation);
    Finish.SetFloat("_Vignette", settings.Vignette);
    Finish.SetKeyword("CHROMATIC", settings.ChromaticAberration > 0);
    Finish.SetFloat(aberration, Clamp01(settings.ChromaticAberration));
    Finish.SetKeyword("FLARE", false);
    if (camera) SetFlare(*camera);
}

void PostChain::SetFlare(const Camera& camera) {
    static const Name flareAt = "_FlareAt", flareColor = "_FlareColor";
    const Light* sun = FindSun();
    const Ref<LensFlare> flare = sun ? sun->Object().GetComponent<LensFlare>() : nullptr;
    if (!flare || !flare->IsEnabled()) return;
    const Vector3 seen = SunInPicture(camera, -sun->Forward());
    const bool inPicture = seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    flare->Shown = MoveTowards(flare->Shown, inPicture ? 1.0f : 0.0f, UnscaledDeltaTime() * flare->FadeSpeed);
    if (flare->Shown <= 0) return;
    Finish.SetKeyword("FLARE", true);
    Finish.SetVector(flareAt, {seen.x, seen.y, flare->Shown * flare->Brightness});
    Finish.SetColor(flareColor, flare->Color * sun->Color);
}

} // namespace engine
