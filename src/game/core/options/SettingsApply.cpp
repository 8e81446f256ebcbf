/*
 * Pushes the numbers in `settings` out to the quality service, the screen, the world's frame rate
 * and components of the scene, and never touches the stored preferences. Many options are an index
 * into a table of engine values, and an index outside its table leaves the engine's value as it
 * was. Shadows, textures and filtering need no scene, so SetLocalSettings leaves them out. What it
 * does apply is looked up in the scene at the time of the call, so it has to run again once a new
 * camera or new effects exist.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Quality.h"
#include "game/core/options/Settings.h"
#include "game/effects/camera/RadialBlur.h"
#include "game/effects/glow/GlowPasses.h"
#include "game/effects/water/Reflections.h"

namespace game {
namespace {

// What each value of an option stands for.
constexpr std::array FrameCaps{120, 60, 30};
constexpr std::array ShadowDistances{25.0f, 50.0f, 87.5f, 137.5f, 225.0f};
constexpr std::array CascadeCounts{0, 2, 4};
// Runs against the option: texture quality 3 gives limit 0, and quality 0 gives limit 3.
constexpr std::array MipLimits{3, 2, 1, 0};
constexpr std::array FilteringModes{AnisotropicMode::Off, AnisotropicMode::PerTexture, AnisotropicMode::Forced};
constexpr std::array AntiAliasingModes{AntiAliasingMode::None, AntiAliasingMode::Fxaa, AntiAliasingMode::Smaa};
constexpr std::array DrawDistances{125.0f, 250.0f, 500.0f, 750.0f, 1250.0f};

constexpr int BestShadowQuality = 4;
constexpr int BestAmbientOcclusion = 3;
constexpr int FullResolution = 4;
enum Blur { NoBlur, Radial, Motion };

/// An option that has no entry in the table leaves the setting as it is.
template <class T, std::size_t Count> void Choose(T& setting, const std::array<T, Count>& table, int option) {
    // The lower bound must be tested before the cast, which would turn -1 into a huge index.
    if (option >= 0 && option < std::ssize(table)) setting = table[static_cast<std::size_t>(option)];
}

void ApplyReflections(int reflections) {
    const bool on = reflections > 0;
    for (const auto surface : FindComponents<SurfaceReflection>()) {
        surface->SetEnabled(on);
        // With reflections off the size is left alone, as nothing draws with it until the option
        // is above 0 again.
        if (on) surface->m_TextureSize = reflections;
    }
    if (const auto area = FindComponent<SurfaceReflectionArea>(); area && on) area->m_TextureSize = reflections;
    Service<ShaderGlobals>().SetKeyword("PLANARREF", on);
    // Surfaces that no reflection has reached yet show none.
    Service<ShaderGlobals>().SetTexture("_ReflectionTex", NoReflection());
}

void ApplyPostProcessing(const Settings::GameSettings& options) {
    using enum VolumetricResolution;
    auto& quality = Service<Quality>();
    Choose(quality.AntiAliasing, AntiAliasingModes, options.AntiAliasing);
    // Unlike `Choose`, a value out of range switches the effect off instead of keeping the earlier
    // one: 2 stays 2, while 5 and -1 both give 0.
    quality.AmbientOcclusion = options.SSAO <= BestAmbientOcclusion ? Max(options.SSAO, 0) : 0;
    quality.ColorGrading = options.ColorGrading == 1;
    quality.Bloom = options.Bloom == 1;
    quality.MotionBlur = options.BlurFX == Blur::Motion;
    quality.VolumetricLight = options.VolumetricLights <= 0 ? Off : options.VolumetricLights == 2 ? Half : Quarter;
}

void ApplyCameraEffects(const Settings::GameSettings& options) {
    // Only `BlurFX` 1 enables this component. Value 2 goes through `MotionBlur` in
    // ApplyPostProcessing, so the two blurs are never chosen together.
    if (const auto blur = FindComponent<RadialBlur>()) blur->SetEnabled(options.BlurFX == Blur::Radial);
    if (const auto glow = FindComponent<GlowComposite>()) glow->SetEnabled(options.Outlines == 1);
    if (const auto prePass = FindComponent<GlowPrePass>(); prePass && options.Outlines == 0) Destroy(prePass->Object());
}

} // namespace

void Settings::SetGlobalSettings() {
    ApplyShadowsAndTextures();
    ApplyFrameCap();
}

void Settings::SetLocalSettings() {
    ApplyReflections(settings.Reflections);
    if (const auto camera = Camera::Main()) Choose(camera->FarClip, DrawDistances, settings.DrawDistance);
    ApplyPostProcessing(settings);
    ApplyCameraEffects(settings);
    ApplyResolution();
    ApplyFrameCap();
    ApplyTouchOverlay();
}

void Settings::ApplyShadowsAndTextures() const {
    auto& quality = Service<Quality>();
    quality.Shadows = settings.ShadowQuality != 0;
    if (settings.ShadowQuality > 0 && settings.ShadowQuality <= BestShadowQuality) {
        // Qualities 1 to 4 become resolutions 0 to 3. Quality 0 has already turned shadows off
        // above, and the resolution keeps its last value.
        quality.ShadowResolution = settings.ShadowQuality - 1;
    }
    Choose(quality.ShadowCascades, CascadeCounts, settings.ShadowCascades);
    Choose(quality.ShadowDistance, ShadowDistances, settings.ShadowDistance);
    Choose(quality.TextureMipLimit, MipLimits, settings.TextureQuality);
    Choose(quality.Anisotropic, FilteringModes, settings.AnisotropicFiltering);
}

// OnCreated calls this before it loads the stored options, when the default `VSync` of 1 picks 60.
void Settings::ApplyFrameCap() const { Choose(World::Current().TargetFrameRate, FrameCaps, settings.VSync); }

void Settings::ApplyResolution() const {
    if (settings.Resolution > 0 && settings.Resolution <= FullResolution) {
        // Option 4 gives 1 + 4 - 4 = 1, the full size; option 3 gives 2, a half, and option 1
        // gives 4, a quarter. Option 0 does not reach this line, so a divisor set earlier stays in
        // force.
        Service<Screen>().Divisor = 1 + FullResolution - settings.Resolution;
    }
}

void Settings::ApplyTouchOverlay() const {
    const int option = settings.TouchControlUI;
    if (TouchUI && (option == 0 || option == 1)) TouchUI->SetActive(option == 1);
}

} // namespace game
