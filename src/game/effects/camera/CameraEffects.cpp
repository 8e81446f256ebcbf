/*
 * Sets up the camera's effects at start and drives them every frame. The start finds the
 * post-processing and the audio listener, enables rain drops or embers for the stages that have
 * them, and grades the picture by scene name. Each tick probes for water and heat around the
 * camera, fades their overlays, then eases time scale, sound pitch and chromatic aberration after
 * IsOnSlowdown. Flags are used first and cleared afterwards, so whoever sets them must do so again
 * for the next frame.
 */
#include "game/effects/camera/CameraEffects.h"

#include "engine/audio/AudioListener.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/render/Enabled.h"
#include "engine/render/PostProcessing.h"
#include "game/core/flow/GameManager.h"
#include "game/core/options/Settings.h"
#include "game/core/stage/StageManager.h"
#include "game/effects/camera/CameraTornadoFire.h"
#include "game/effects/weather/CameraWaterDrops.h"
#include "game/player/PlayerBase.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/setpieces/city/TornadoChase.h"

namespace game {
namespace {

constexpr float SlowTimeScale = 0.5f;
constexpr float SlowPitch = 0.75f;
constexpr float SlowdownRate = 3; ///< change of the time scale per real second
constexpr float AberrationRate = 3;
constexpr float UnderwaterRate = 6, HeatRate = 0.5f, HeatStrength = 0.5f;
constexpr float ProbeRadius = 0.01f;
const Name Intensity = "_Intensity";

/// Gradings are tuned to the usual stage, whose colours are left as they are.
constexpr float UsualExposure = 0.5f;

// The material itself holds the current strength, so a fade continues from the value last written.
// A missing overlay or material reads as 0.
float IntensityOf(const Ref<LensOverlay>& overlay) {
    return overlay && overlay->Material ? overlay->Material->GetFloat(Intensity) : 0;
}

void SetIntensity(const Ref<LensOverlay>& overlay, float value) {
    if (!overlay || !overlay->Material) return;
    overlay->Material->SetFloat(Intensity, value);
    // A strength of 0.001 or less turns the component off, which spares its full-screen pass.
    overlay->SetEnabled(value > 0.001f);
}

} // namespace

ENGINE_REGISTER(CameraEffects);

void CameraEffects::Register(ClassTable<CameraEffects>& table) {
    table.Field("Camera", &CameraEffects::Camera);
    table.Field("CameraWaterDrops", &CameraEffects::CameraWaterDrops);
    table.Field("CameraTornadoFire", &CameraEffects::CameraTornadoFire);
    table.Field("UnderwaterEffect", &CameraEffects::UnderwaterEffect);
    table.Field("HeatEffect", &CameraEffects::HeatEffect);
    table.ReadOnly("IsOnSlowdown", &CameraEffects::IsOnSlowdown);
}

// Takes the text between the first and second "_": "ypd_a_vk" leaves "a_vk", then "a". With no
// second "_", find gives npos and substr keeps the whole rest.
std::string CameraEffects::SectionOf(std::string_view sceneName) {
    const std::size_t first = sceneName.find('_');
    if (first == std::string_view::npos) return {};
    const std::string_view rest = sceneName.substr(first + 1);
    return std::string(rest.substr(0, rest.find('_')));
}

std::pair<float, float> CameraEffects::GradingOf(std::string_view sceneName) {
    const std::string_view stage = sceneName.substr(0, sceneName.find('_'));
    // Stages other than "ypd" get exactly UsualExposure and no contrast change, which works out as
    // a factor of 1 for both in OnStarted.
    if (stage != "ypd") return {0.5f, 0};
    return SectionOf(sceneName) == "a" ? std::pair{1.25f, -5.0f} : std::pair{1.5f, -10.0f};
}

float CameraEffects::RadialInt() const { return Settings::Options().CameraType == 0 ? 0.25f : 0.05f; }

void CameraEffects::OnStarted() {
    if (const auto volume = FindObject("Post Processing")) PostProcessVolume = volume->GetComponent<PostProcessing>();
    // Also runs when the named object exists but carries no PostProcessing.
    if (!PostProcessVolume) PostProcessVolume = FindComponent<PostProcessing>();
    ChromAberLayer = PostProcessVolume;
    Listener = Object().GetComponent<engine::AudioListener>();
    // The strength lives in the material, so without this reset the overlays would begin at
    // whatever value it holds.
    SetIntensity(UnderwaterEffect, 0);
    SetIntensity(HeatEffect, 0);

    const bool lensEffects = Settings::Options().CameraLensFX == 1;
    const Ref<StageManager> stage = Camera ? Camera->StageManager : nullptr;
    if (lensEffects && stage && CameraWaterDrops) {
        using enum StageManager::Stage;
        using enum StageManager::Section;
        const bool rains = (stage->_Stage == other && stage->StageSection == B) ||
                           (stage->_Stage == mjb && (stage->StageSection == B || stage->StageSection == C));
        if (rains) {
            CameraWaterDrops->SetEnabled(true);
            CameraWaterDrops->Player = Camera->PlayerBase;
        }
    }
    const bool chased =
        stage && stage->_Stage == StageManager::Stage::gvt && stage->StageSection == StageManager::Section::E;
    if (lensEffects && chased && CameraTornadoFire) {
        CameraTornadoFire->SetEnabled(true);
        if (Camera->PlayerBase) CameraTornadoFire->Player = &Camera->PlayerBase->Object();
        if (const auto tornado = FindComponent<TornadoChase>()) CameraTornadoFire->Tornado = &tornado->Object();
    }

    // Each stage's grading, over the look that its scene sets.
    if (PostProcessVolume) {
        const auto [exposure, contrast] = GradingOf(Scenes().ActiveScene().Text());
        BaseExposure = PostProcessVolume->Exposure;
        BaseContrast = PostProcessVolume->Contrast;
        // Exposure is in stops, relative to the usual stage: 1.25 gives 2^(1.25 - 0.5), about 1.68
        // times the scene's own value. Contrast is a percentage: -5 multiplies it by 0.95.
        PostProcessVolume->Exposure = BaseExposure * std::exp2(exposure - UsualExposure);
        PostProcessVolume->Contrast = BaseContrast * (1 + contrast / 100);
    }
}

void CameraEffects::FrameTick() {
    if (Settings::Options().CameraLensFX == 1) {
        static const Name layer = "CameraEffects", water = "CameraWater", heat = "CameraHeat";
        // A tiny sphere at the camera's position finds the volumes that the lens itself is in, and
        // only on this layer; the tag then tells water from heat.
        for (const Ref<Collider>& collider : OverlapSphere(Position(), ProbeRadius, LayerMask{Layer(layer)})) {
            if (!collider) continue;
            // Or-ed in, since several volumes may overlap: one match is enough, and a later
            // collider with another tag must not undo it.
            IsUnderwater |= collider->Object().Tag() == water;
            IsHeat |= collider->Object().Tag() == heat;
        }
        // Water fades in fully in about 0.17 s (1 at 6 per second), heat in 1 s (0.5 at 0.5 per
        // second).
        SetIntensity(UnderwaterEffect, MoveTowards(IntensityOf(UnderwaterEffect), IsUnderwater ? 1.0f : 0.0f,
                                                   DeltaTime() * UnderwaterRate));
        SetIntensity(HeatEffect,
                     MoveTowards(IntensityOf(HeatEffect), IsHeat ? HeatStrength : 0.0f, DeltaTime() * HeatRate));
    }
    // Cleared only after the fades have read them, so that leaving a volume lets its overlay fade
    // out on the next tick.
    IsUnderwater = IsHeat = false;

    const GameManager::State gameState = GameManager::Instance()->GameState;
    if (gameState != GameManager::State::Paused) {
        // Unscaled time keeps the ramp independent of the scale it is changing. The time scale
        // needs about 0.17 s from 1 to 0.5; the pitch, with half as far to go at the same rate,
        // arrives in about 0.08 s.
        SetTimeScale(MoveTowards(TimeScale(), IsOnSlowdown ? SlowTimeScale : 1, UnscaledDeltaTime() * SlowdownRate));
        if (Listener) {
            Listener->Pitch =
                MoveTowards(Listener->Pitch, IsOnSlowdown ? SlowPitch : 1, UnscaledDeltaTime() * SlowdownRate);
        }
    }
    const bool isLead = Camera && Camera->PlayerBase && Camera->PlayerBase->Is(PlayerBase::Prefab::varko_new);
    // Comes after the time scale and pitch have moved but before the aberration, which therefore
    // already sees the cleared flag.
    if (!isLead || gameState == GameManager::State::Result) IsOnSlowdown = false;
    if (ChromAberLayer) {
        // Closes a share of the remaining gap, so it starts fast and settles softly: 5% in a frame
        // of 1/60 s. The clamp stops frames longer than 1/3 s from overshooting.
        ChromAberLayer->ChromaticAberration = Lerp(ChromAberLayer->ChromaticAberration, IsOnSlowdown ? 1.0f : 0.0f,
                                                   Clamp01(DeltaTime() * AberrationRate));
    }
    if (CameraWaterDrops && CameraWaterDrops->IsEnabled() && Camera && Camera->StageManager) {
        // Section B of the same stage has the drops too, but not the heavy rain.
        CameraWaterDrops->HeavyRain = Camera->StageManager->_Stage == StageManager::Stage::mjb &&
                                      Camera->StageManager->StageSection == StageManager::Section::C;
    }
}

} // namespace game
