/*
 * Runs a two-state weather cycle in which a single factor, 0 for sun and 1 for rain, drives the
 * whole look. OnStarted finds the lights and the player, records the stage's own look as the sunny
 * end, and may jump straight into rain. FrameTick then decides when to switch, moves the factor
 * towards the current state, and passes it to Blend and the rain's volume. Falling rain and lens
 * drops are not blended: they are turned on and off by time since the last switch.
 */
#include "game/effects/weather/TropicalWeather.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Enabled.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/options/Settings.h"
#include "game/effects/camera/CameraEffects.h"
#include "game/effects/lighting/MainLight.h"
#include "game/effects/weather/CameraWaterDrops.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

// A full change takes 1 / 0.25 = 4 seconds.
constexpr float WeatherRate = 0.25f; ///< of the change between sun and rain, per second
constexpr float RainDelay = 1.5f;    ///< seconds from a switch to rain before it falls

bool LensEffects() { return Settings::Options().CameraLensFX == 1; }

} // namespace

ENGINE_REGISTER(TropicalWeather);

void TropicalWeather::Register(ClassTable<TropicalWeather>& table) {
    table.Field("DirLight", &TropicalWeather::DirLight);
    table.Field("SecLight", &TropicalWeather::SecLight);
    table.Field("Skybox1", &TropicalWeather::Skybox1);
    table.Field("Skybox2", &TropicalWeather::Skybox2);
    table.Field("SunFlare", &TropicalWeather::SunFlare);
    table.Field("RainFX", &TropicalWeather::RainFX);
    table.Field("OptionalStageRenderer", &TropicalWeather::OptionalStageRenderer);
    table.Field("RainSources", &TropicalWeather::RainSources);
    table.Field("DirLightColor", &TropicalWeather::DirLightColor);
    table.Field("DirLightInt", &TropicalWeather::DirLightInt);
    table.Field("DirLightShadowInt", &TropicalWeather::DirLightShadowInt);
    table.Field("SecLightColor", &TropicalWeather::SecLightColor);
    table.Field("SecLightInt", &TropicalWeather::SecLightInt);
    table.Field("AmbientColor", &TropicalWeather::AmbientColor);
    table.Field("FogColor", &TropicalWeather::FogColor);
    table.Field("FogDensity", &TropicalWeather::FogDensity);
    table.Field("SunFlareInt", &TropicalWeather::SunFlareInt);
    table.Field("OptionalStageRendererInt", &TropicalWeather::OptionalStageRendererInt);
    table.Field("RainVol", &TropicalWeather::RainVol);
    table.Field("SunnySwitchTime", &TropicalWeather::SunnySwitchTime);
    table.Field("RainSwitchTime", &TropicalWeather::RainSwitchTime);
    table.ReadOnly("Switched", &TropicalWeather::Switched);
    table.ReadOnly("LerpFactor", &TropicalWeather::LerpFactor);
}

// The flag is kept even when there is no RainFX, so FrameTick does not ask for the same rain again
// every frame.
void TropicalWeather::PlayRain(bool Enable) {
    IsRainEmitting = Enable;
    if (RainFX) RainFX->Emitting = Enable;
}

void TropicalWeather::SetRainVolume(float Vol) {
    for (const Ref<AudioSource>& source : RainSources) {
        if (source) source->Volume = Vol;
    }
}

// Only ever adds a block for this frame: the drops clear it themselves, and a shelter may have set it already.
void TropicalWeather::BlockDrops() const {
    if (Player && Player->CameraFX && Player->CameraFX->CameraWaterDrops) {
        Player->CameraFX->CameraWaterDrops->IsBlocked = true;
    }
}

// Records the sunny end of every blend. It must run before Blend first writes to the lights and
// the environment, or a partly rainy look would be taken for the sunny one.
void TropicalWeather::GrabSettings() {
    if (DirLight) {
        OrigDirLightColor = DirLight->Color;
        OrigDirLightInt = DirLight->Intensity;
        OrigDirLightShadowInt = DirLight->ShadowStrength;
    }
    if (SecLight) {
        OrigSecLightColor = SecLight->Color;
        OrigSecLightInt = SecLight->Intensity;
    }
    const Environment& environment = FirstEnabledOrDefault<Environment>();
    OrigAmbientColor = environment.AmbientSky;
    OrigFogColor = environment.Horizon;
    OrigFogDensity = environment.FogDensity;
    if (SunFlare) OrigSunFlareInt = SunFlare->Brightness;
    OrigOptionalStageRendererInt = 1;
    Sky1Alpha = 1;
    Sky2Alpha = 0;
    PlayRain(false);
    if (LensEffects()) BlockDrops();
    SetRainVolume(0);
}

// Shows full rain at once, without the delay or the fade. It leaves Switched and LerpFactor alone,
// so the caller sets them; otherwise the next FrameTick would blend from the old factor again.
void TropicalWeather::AggressiveSwitch() {
    Blend(1);
    PlayRain(true);
    SetRainVolume(1);
}

void TropicalWeather::OnStarted() {
    if (!DirLight) DirLight = MainLightOfStage();
    if (!SunFlare && DirLight) SunFlare = DirLight->GetComponent<LensFlare>();
    if (!SecLight) {
        if (const auto fill = FindObject("Secondary light")) SecLight = fill->GetComponent<engine::Light>();
    }
    Player = FindComponent<PlayerBase>();
    StartTime = Now();
    if (LensEffects() && Player && Player->CameraFX && Player->CameraFX->CameraWaterDrops) {
        CameraWaterDrops& drops = *Player->CameraFX->CameraWaterDrops;
        drops.SetEnabled(true);
        drops.HeavyRain = true;
        drops.Player = Player;
    }
    // Comes after the lights and the flare are found, since only those present are recorded, and
    // before the possible jump into rain below.
    GrabSettings();
    // About half of all starts begin in rain; that spell is timed from the StartTime set above.
    if (Random().Range(0.0f, 1.0f) > 0.5f) {
        Switched = true;
        LerpFactor = 1;
        AggressiveSwitch();
    }
}

void TropicalWeather::FrameTick() {
    if (!Player) Player = FindComponent<PlayerBase>();
    if (!Switched) {
        // The limit is drawn anew each frame. With 20 to 40 seconds, no switch comes before 20; at
        // 25 seconds each frame has a chance of 5 / 20, so spells tend to end well before 40.
        if (Random().Range(SunnySwitchTime.x, SunnySwitchTime.y) < Since(StartTime)) {
            StartTime = Now();
            Switched = true;
        }
    } else if (Random().Range(RainSwitchTime.x, RainSwitchTime.y) < Since(StartTime)) {
        // The rain stops falling at once, while light, sky and sound fade back over the next
        // seconds.
        PlayRain(false);
        StartTime = Now();
        Switched = false;
    }
    // The sky darkens first: after the 1.5 seconds a change that began at 0 has reached 0.375. A
    // start in rain skips this, as its rain already falls.
    if (Switched && !IsRainEmitting && Since(StartTime) > RainDelay) PlayRain(true);
    // Raised again every frame, because the drops clear the block in their own tick. A stage that
    // starts in rain also keeps the lens free of new drops for its first 1.5 seconds.
    if (LensEffects() && (!Switched || Since(StartTime) < RainDelay)) BlockDrops();
    // Moves on from the present value, so a switch in the middle of a change turns back without a
    // jump.
    LerpFactor = MoveTowards(LerpFactor, Switched ? 1.0f : 0.0f, DeltaTime() * WeatherRate);
    Blend(LerpFactor);
    SetRainVolume(LerpFactor * RainVol);
}

// Each value is computed from the recorded sunny one and not from the current one, so repeated
// calls do not add up. With a flare recorded at 1 and SunFlareInt 0, an f of 0.25 gives 0.75.
void TropicalWeather::Blend(float f) {
    if (DirLight) {
        DirLight->Color = Lerp(OrigDirLightColor, DirLightColor, f);
        DirLight->Intensity = Lerp(OrigDirLightInt, DirLightInt, f);
        DirLight->ShadowStrength = Lerp(OrigDirLightShadowInt, DirLightShadowInt, f);
    }
    if (SecLight) {
        SecLight->Color = Lerp(OrigSecLightColor, SecLightColor, f);
        SecLight->Intensity = Lerp(OrigSecLightInt, SecLightInt, f);
    }
    // Only the first enabled environment is changed; with none, the loop does nothing.
    for (Environment& environment : AllEnabled<Environment>()) {
        environment.AmbientSky = Lerp(OrigAmbientColor, AmbientColor, f);
        environment.Horizon = Lerp(OrigFogColor, FogColor, f);
        environment.FogDensity = Lerp(OrigFogDensity, FogDensity, f);
        break;
    }
    if (SunFlare) SunFlare->Brightness = Lerp(OrigSunFlareInt, SunFlareInt, f);
    // The two alphas add up to 1, so one sky fades in as the other fades out.
    Sky1Alpha = 1 - f;
    Sky2Alpha = f;
    if (Skybox1) Skybox1->Properties().SetFloat("_Alpha", Sky1Alpha);
    if (Skybox2) Skybox2->Properties().SetFloat("_Alpha", Sky2Alpha);
    if (OptionalStageRenderer) {
        OptionalStageRenderer->Properties().SetFloat("_Intensity", Lerp(1.0f, OptionalStageRendererInt, f));
    }
}

} // namespace game
