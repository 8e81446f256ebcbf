/*
 * Drives small stage effects as separate components: lights, lightning, weather, material
 * animation, aura particles, bone wind and explosions. `OnStarted` looks up references and records
 * starting values, and the ticks then write to lights, materials or particles from the clock.
 * Several of them close a gap by elapsed time times a rate, clamped to 1 so that a long frame
 * cannot overshoot. The weather carries the most state: `GrabSettings` must record the sunny look
 * before the first `Blend`, which mixes from that record.
 */
#include "game/effects/AnimatedEffects.h"

#include "engine/animation/BoneChain.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Enabled.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/options/Settings.h"
#include "game/effects/camera/CameraEffects.h"
#include "game/effects/weather/CameraWaterDrops.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float FlashFade = 10;      ///< per second, back from a flash
constexpr float WeatherRate = 0.25f; ///< of the change between sun and rain, per second
constexpr float RainDelay = 1.5f;    ///< seconds from a switch to rain before it falls
constexpr float WindInterval = 0.1f; ///< seconds between gusts
constexpr float WindFollow = 9;      ///< per second
constexpr float AuraFollow = 10;     ///< per second
constexpr float HurtFrom = 0.025f, HurtUntil = 0.1f; ///< seconds after an explosion is spawned
constexpr float Lifetime = 2;                         ///< seconds that an explosion lasts

// Null stands for an empty list, which is how callers skip that part. The pointer leads into the
// list, so use it before the list changes.
template <class T> const T* RandomEntry(const List<T>& list) {
    return list.empty() ? nullptr : &list[static_cast<std::size_t>(Random().Range(0, static_cast<int>(list.size())))];
}

bool LensEffects() { return Settings::Options().CameraLensFX == 1; }

/// The light that a stage names "Directional light", or none.
Ref<engine::Light> MainLightOfStage() {
    const auto sun = FindObject("Directional light");
    return sun ? sun->GetComponent<engine::Light>() : nullptr;
}

} // namespace

ENGINE_REGISTER(AnimatedPointLight);
ENGINE_REGISTER(LightningFlash);
ENGINE_REGISTER(TropicalWeather);
ENGINE_REGISTER(SkyboxModel);
ENGINE_REGISTER(UVAnimationUtils);
ENGINE_REGISTER(WaterCaustics);
ENGINE_REGISTER(Water);
ENGINE_REGISTER(WobblePath);
ENGINE_REGISTER(AuraManager);
ENGINE_REGISTER(BoneChainWind);
ENGINE_REGISTER(ExplosionEffect);

void Params::Register(ClassTable<Params>& table) {
    table.Field("Min", &Params::Min);
    table.Field("Max", &Params::Max);
    table.Field("TimeMin", &Params::TimeMin);
    table.Field("TimeMax", &Params::TimeMax);
}

// The old target becomes the new start before a new target is drawn, so a segment begins where the
// last one aimed. In the other order, start and target would be equal and the light would hold
// still.
void AnimatedPointLight::LightParam::Calculate(float now) {
    TimeStart = now;
    TimeTarget = now + Random().Range(Parameters.TimeMin, Parameters.TimeMax);
    ValueStart = ValueTarget;
    ValueTarget = Random().Range(Parameters.Min, Parameters.Max);
}

// A segment of no length jumps straight to its target.
float AnimatedPointLight::LightParam::Evaluate(float now) {
    // With a segment from 2.0 to 2.5 s and values from 0.2 to 0.8, 2.25 s lies halfway and gives
    // 0.5. At exactly 2.5 s the target itself is returned; the next segment starts at the first
    // call after that.
    if (now > TimeTarget) Calculate(now);
    const float length = TimeTarget - TimeStart;
    Value = length > 0 ? Lerp(ValueStart, ValueTarget, Clamp01((now - TimeStart) / length)) : ValueTarget;
    return Value;
}

void AnimatedPointLight::Register(ClassTable<AnimatedPointLight>& table) {
    table.Field("Light", &AnimatedPointLight::Light);
    table.Field("EffectType", &AnimatedPointLight::EffectType);
    table.Field("_Intensity", &AnimatedPointLight::_Intensity);
    table.Field("_Range", &AnimatedPointLight::_Range);
    table.Field("PingPongMin", &AnimatedPointLight::PingPongMin);
    table.Field("PingPongMax", &AnimatedPointLight::PingPongMax);
    table.Field("PingPongSpeed", &AnimatedPointLight::PingPongSpeed);
    table.Field("RangeMin", &AnimatedPointLight::RangeMin);
    table.Field("RangeMax", &AnimatedPointLight::RangeMax);
    table.Field("RangeSpeed", &AnimatedPointLight::RangeSpeed);
}

// The parameters are built only for the random type, and their presence is what `PhysicsTick`
// tests. Changing `EffectType` to random after the start therefore has no effect there.
void AnimatedPointLight::OnStarted() {
    if (!Light) Light = GetComponent<engine::Light>();
    if (!Light || EffectType != static_cast<int>(Type::Random)) return;
    IntensityParam.emplace(_Intensity, Light->Intensity);
    RangeParam.emplace(_Range, Light->Range);
}

void AnimatedPointLight::PhysicsTick() {
    if (!Light || !IntensityParam) return;
    Light->Intensity = IntensityParam->Evaluate(Now());
    Light->Range = RangeParam->Evaluate(Now());
}

void AnimatedPointLight::FrameTick() {
    if (!Light || EffectType != static_cast<int>(Type::PingPong)) return;
    // The absolute cosine runs from 1 to 0 and back in pi / speed seconds. With the default speed
    // of 1 and range of 0 to 10, the light reaches 10 at time 0, 0 at about 1.57 s and 10 again at
    // 3.14 s.
    Light->Range = Lerp(RangeMin, RangeMax, Abs(Cos(Now() * RangeSpeed)));
    Light->Intensity = Lerp(PingPongMin, PingPongMax, Abs(Cos(Now() * PingPongSpeed)));
}

void LightningFlash::Register(ClassTable<LightningFlash>& table) {
    table.Field("DirectionalLight", &LightningFlash::DirectionalLight);
    table.Field("Renderer", &LightningFlash::Renderer);
    table.Field("NormalColor", &LightningFlash::NormalColor);
    table.Field("FlashColor", &LightningFlash::FlashColor);
    table.Field("LightningFX", &LightningFlash::LightningFX);
    table.Field("LightningSounds", &LightningFlash::LightningSounds);
    table.Field("LightningIntensities", &LightningFlash::LightningIntensities);
    table.Field("LoopTime", &LightningFlash::LoopTime);
    table.Field("ExecTimes", &LightningFlash::ExecTimes);
}

void LightningFlash::OnStarted() {
    if (!DirectionalLight) DirectionalLight = MainLightOfStage();
    if (DirectionalLight) StartLightInt = DirectionalLight->Intensity;
    if (Renderer) Renderer->Properties().SetColor("_TintColor", NormalColor);
    LastTime = Now();
}

// A list that is empty leaves out its part of a flash.
void LightningFlash::FrameTick() {
    static const Name tint = "_TintColor";
    if (Since(LastTime) > LoopTime) {
        LastTime = Now();
        // Without a renderer the light is left alone too, though sound and particles still play.
        if (Renderer) {
            Renderer->Properties().SetColor(tint, FlashColor);
            if (const float* intensity = RandomEntry(LightningIntensities); intensity && DirectionalLight) {
                DirectionalLight->Intensity = *intensity;
            }
        }
        // The initial `LoopTime` is the wait for the first flash only, unless `ExecTimes` is
        // empty, in which case the same wait repeats.
        if (const float* interval = RandomEntry(ExecTimes)) LoopTime = *interval;
        if (const Asset<AudioClip>* sound = RandomEntry(LightningSounds))
            AudioManager::Instance()->PlayClip(*sound, 0.5f);
        if (LightningFX) LightningFX->Play();
    }
    if (!Renderer) return;
    // The fade already runs in the frame of the flash. A frame of 1/60 s closes 10 / 60, about
    // 0.17, of the remaining gap, so the flash dies away quickly at first and then ever more
    // slowly.
    const float t = Clamp01(DeltaTime() * FlashFade);
    Renderer->Properties().SetColor(tint, Lerp(Renderer->Properties().GetColor(tint), NormalColor, t));
    if (DirectionalLight) DirectionalLight->Intensity = Lerp(DirectionalLight->Intensity, StartLightInt, t);
}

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

// `IsRainEmitting` follows the request even without `RainFX`, so that `FrameTick` asks for rain
// once per spell and not on every frame.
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

// Records the sunny look and puts the rain out. Call it only while the lights and the environment
// still hold that look: after a `Blend` it would take part of the rain for the sunny state, and
// later blends could not get back to the true one.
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

// Puts up full rain at once, without the delay and the gradual blend of `FrameTick`, for a stage
// that begins in rain.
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
    // This has to come before `AggressiveSwitch`, which changes the look that is recorded here. It
    // also stops and mutes the rain, which would undo that switch.
    GrabSettings();
    if (Random().Range(0.0f, 1.0f) > 0.5f) {
        Switched = true;
        // The factor goes to 1 as well, or the next frame would blend from the sunny end again.
        LerpFactor = 1;
        AggressiveSwitch();
    }
}

void TropicalWeather::FrameTick() {
    if (!Player) Player = FindComponent<PlayerBase>();
    if (!Switched) {
        // A new limit is drawn every frame, so a spell can end as soon as the shortest time has
        // passed and tends to end well before the longest. At 25 s, with limits of 20 and 40, the
        // chance is already 5 in 20 on each frame.
        if (Random().Range(SunnySwitchTime.x, SunnySwitchTime.y) < Since(StartTime)) {
            StartTime = Now();
            Switched = true;
        }
    } else if (Random().Range(RainSwitchTime.x, RainSwitchTime.y) < Since(StartTime)) {
        // Emission stops at once, while the look and the sound fade out over the next seconds.
        PlayRain(false);
        StartTime = Now();
        Switched = false;
    }
    // Coming from full sun, the blend has reached about 1.5 * 0.25 = 0.375 when the rain starts to
    // fall.
    if (Switched && !IsRainEmitting && Since(StartTime) > RainDelay) PlayRain(true);
    if (LensEffects() && (!Switched || Since(StartTime) < RainDelay)) BlockDrops();
    // The factor moves at a steady rate, so a full change takes 1 / 0.25 = 4 s. A switch midway
    // turns back from the value reached, without a jump.
    LerpFactor = MoveTowards(LerpFactor, Switched ? 1.0f : 0.0f, DeltaTime() * WeatherRate);
    Blend(LerpFactor);
    SetRainVolume(LerpFactor * RainVol);
}

// Mixes from the recorded sunny look at 0 to the look of rain at 1. It starts from the records and
// not from the current values, so calling it every frame does not add up.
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
    // Only the first enabled environment is changed; the loop also covers having none.
    for (Environment& environment : AllEnabled<Environment>()) {
        environment.AmbientSky = Lerp(OrigAmbientColor, AmbientColor, f);
        environment.Horizon = Lerp(OrigFogColor, FogColor, f);
        environment.FogDensity = Lerp(OrigFogDensity, FogDensity, f);
        break;
    }
    if (SunFlare) SunFlare->Brightness = Lerp(OrigSunFlareInt, SunFlareInt, f);
    Sky1Alpha = 1 - f;
    Sky2Alpha = f;
    if (Skybox1) Skybox1->Properties().SetFloat("_Alpha", Sky1Alpha);
    if (Skybox2) Skybox2->Properties().SetFloat("_Alpha", Sky2Alpha);
    if (OptionalStageRenderer) {
        OptionalStageRenderer->Properties().SetFloat("_Intensity", Lerp(1.0f, OptionalStageRendererInt, f));
    }
}

void SkyboxModel::OnStarted() {
    if (const auto camera = Camera::Main()) PlayerCamera = camera->Object();
}

void SkyboxModel::FrameTick() {
    if (!PlayerCamera) return;
    const Vector3 camera = PlayerCamera->Position();
    // The height remains the model's own, so only movement across the ground is followed.
    SetPosition({camera.x, Position().y, camera.z});
}

void UVAnimationUtils::Register(ClassTable<UVAnimationUtils>& table) {
    table.Field("Materials", &UVAnimationUtils::Materials);
    table.Field("UseTextureAnimation", &UVAnimationUtils::UseTextureAnimation);
    table.Field("TextureInputName", &UVAnimationUtils::TextureInputName);
    table.Field("Textures", &UVAnimationUtils::Textures);
    table.Field("Speed", &UVAnimationUtils::Speed);
    table.Field("Loop", &UVAnimationUtils::Loop);
    table.Field("ResetTime", &UVAnimationUtils::ResetTime);
    table.Field("UseOffsetAnimation", &UVAnimationUtils::UseOffsetAnimation);
    table.Field("OffsetInputName", &UVAnimationUtils::OffsetInputName);
    table.Field("XOffsetCurve", &UVAnimationUtils::XOffsetCurve);
    table.Field("YOffsetCurve", &UVAnimationUtils::YOffsetCurve);
    table.Field("UseAlphaAnimation", &UVAnimationUtils::UseAlphaAnimation);
    table.Field("AlphaInputName", &UVAnimationUtils::AlphaInputName);
    table.Field("AlphaCurve", &UVAnimationUtils::AlphaCurve);
    table.ReadOnly("ArrayPosition", &UVAnimationUtils::ArrayPosition);
}

void UVAnimationUtils::OnStarted() {
    Timer = ResetTimer = Now();
    // Resolved once, so a later change to `OffsetInputName` is not seen, unlike the other two
    // names, which are read at each use.
    OffsetTransform = PropertyBlock::UvTransformOf(OffsetInputName);
    if (UseTextureAnimation) ShowFrame();
}

void UVAnimationUtils::ShowFrame() {
    if (Textures.empty()) return;
    const Asset<engine::Texture>& frame =
        Textures[static_cast<std::size_t>(Clamp(ArrayPosition, 0, static_cast<int>(Textures.size()) - 1))];
    for (const Asset<engine::Material>& material : Materials) {
        if (material) material->SetTexture(TextureInputName, frame);
    }
}

void UVAnimationUtils::FrameTick() {
    if (Materials.empty()) return;
    if (!Textures.empty() && UseTextureAnimation) {
        // A restart shows the first frame again, at once.
        if (!Loop && Since(ResetTimer) > ResetTime) {
            ResetTimer = Timer = Now();
            ArrayPosition = 0;
            ShowFrame();
        } else if (Since(Timer) >= Speed) {
            Timer = Now();
            const int last = static_cast<int>(Textures.size()) - 1;
            // With four textures, 3 is followed by 0 when looping. Otherwise 3 stays until
            // `ResetTime` has passed since the last restart, and a `ResetTime` shorter than the
            // run cuts it off early.
            ArrayPosition = ArrayPosition >= last ? (Loop ? 0 : last) : ArrayPosition + 1;
            ShowFrame();
        }
    }
    for (const Asset<engine::Material>& material : Materials) {
        if (!material) continue;
        if (UseOffsetAnimation) {
            material->SetTextureOffset(OffsetTransform, {XOffsetCurve.Evaluate(Now()), YOffsetCurve.Evaluate(Now())});
        }
        if (UseAlphaAnimation) {
            const Color color = material->GetColor(AlphaInputName);
            // Wraps the curve's value to a byte. 300 becomes 44, or alpha 0.17. A remainder keeps
            // the sign in C++, so -10 stays -10 here and the addition below makes it 246, or alpha
            // 0.96.
            const int byte = static_cast<int>(AlphaCurve.Evaluate(Now())) % 256;
            material->SetColor(AlphaInputName, color.WithAlpha(static_cast<float>((byte + 256) % 256) / 255));
        }
    }
}

void WaterCaustics::Register(ClassTable<WaterCaustics>& table) {
    table.Field("FPS", &WaterCaustics::FPS);
    table.Field("Frames", &WaterCaustics::Frames);
    table.Method("NextFrame", &WaterCaustics::NextFrame);
}

// Without frames or a frame rate there is nothing to show.
void WaterCaustics::OnStarted() {
    Proj = GetComponent<engine::Renderer>();
    if (Frames.empty() || !(FPS > 0)) return;
    NextFrame();
    // The first frame is already up, so the repeats begin one interval later. The string must
    // match the name given to `table.Method`.
    InvokeRepeating("NextFrame", 1 / FPS, 1 / FPS);
}

void WaterCaustics::NextFrame() {
    if (!Proj || Frames.empty()) return;
    // `FrameIndex` names the frame to show next, not the one on screen. It is public, so it is
    // brought into range before use. With three frames, the calls show 0, 1, 2 and 0 again.
    FrameIndex = Clamp(FrameIndex, 0, static_cast<int>(Frames.size()) - 1);
    Proj->Properties().SetTexture("_MainTex", Frames[static_cast<std::size_t>(FrameIndex)]);
    FrameIndex = (FrameIndex + 1) % static_cast<int>(Frames.size());
}

void Water::OnStarted() { _renderer = GetComponent<engine::Renderer>(); }

void Water::FrameTick() {
    if (!_renderer) return;
    _uvOffset += Vector2{0.051f, 0.091f} * DeltaTime();
    _renderer->Properties().SetUvTransform({1, 1}, _uvOffset);
}

void WobblePath::Register(ClassTable<WobblePath>& table) {
    table.Field("speed", &WobblePath::speed);
    table.Field("amplitude", &WobblePath::amplitude);
}

void WobblePath::OnStarted() { offset = Object().LocalPosition(); }

// Computed from the starting place every time, so that errors do not add up. At the default speed
// of 10, a full bob takes 2 pi / 10, about 0.63 s, and reaches 1 above and below.
void WobblePath::FrameTick() { Object().SetLocalPosition(offset + Up() * (Sin(Now() * speed) * amplitude)); }

void AuraManager::Register(ClassTable<AuraManager>& table) {
    table.Field("_Rigidbody", &AuraManager::_Rigidbody);
    table.Field("AuraFX", &AuraManager::AuraFX);
    table.ReadOnly("Magnitude", &AuraManager::Magnitude);
}

// An aura worn by a character streams behind the character's body.
void AuraManager::OnStarted() {
    if (!_Rigidbody) _Rigidbody = Object().GetComponentInParent<RigidBody>();
}

void AuraManager::PhysicsTick() {
    if (!_Rigidbody) return;
    // The trail points against the motion and lags behind it. If a body at rest jumps to a speed
    // of 10, a step of 0.02 s closes a fifth of the gap and gives 2 backwards.
    Magnitude = Lerp(Magnitude, -_Rigidbody->Velocity(), Clamp01(DeltaTime() * AuraFollow));
    for (const Ref<ParticleSystem>& aura : AuraFX) {
        // The inverse rotation turns the world direction into the aura's own axes, so the trail
        // does not swing round when the aura turns.
        if (aura) aura->Drift = Inverse(aura->Rotation()) * Magnitude;
    }
}

void BoneChainWind::Register(ClassTable<BoneChainWind>& table) {
    table.Field("Strength", &BoneChainWind::Strength);
    table.ReadOnly("WindYVel", &BoneChainWind::WindYVel);
}

void BoneChainWind::OnStarted() {
    // With the option off the component removes itself. `Bone` then stays empty, so a tick that
    // still comes does nothing.
    if (Settings::Options().JiggleBones == 0) return Destroy(Ref<Component>(*this));
    Bone = GetComponent<BoneChain>();
}

void BoneChainWind::PhysicsTick() {
    if (!Bone) return;
    TimeInterval += DeltaTime();
    // A new target is picked no more than about ten times a second, and `WindYVel` glides towards
    // it in between, which spares the bones a sudden jerk.
    if (TimeInterval > WindInterval) {
        TimeInterval = 0;
        WindFactor = Random().Range(Strength.x, Strength.y);
    }
    WindYVel = Lerp(WindYVel, WindFactor, Clamp01(DeltaTime() * WindFollow));
    Bone->Force.y = WindYVel;
}

void ExplosionEffect::Register(ClassTable<ExplosionEffect>& table) {
    table.Field("HurtPlayerScript", &ExplosionEffect::HurtPlayerScript);
    table.Field("TriggerCollider", &ExplosionEffect::TriggerCollider);
}

void ExplosionEffect::SetTriggerCol(bool Enabled) {
    if (TriggerCollider) TriggerCollider->SetEnabled(Enabled);
}

void ExplosionEffect::OnStarted() {
    StartTime = Now();
    Destroy(Object(), Lifetime);
}

void ExplosionEffect::FrameTick() {
    const float t = Since(StartTime);
    // The later limit is tested first, as a time beyond it would also pass the other test. Up to
    // 25 ms neither branch runs, so the collider keeps the state it was placed in.
    if (t > HurtUntil) {
        if (HurtPlayerScript) HurtPlayerScript->SetEnabled(false);
        SetTriggerCol(false);
    } else if (t > HurtFrom) {
        SetTriggerCol(true);
    }
}

} // namespace game
