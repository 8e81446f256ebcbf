#pragma once

#include "engine/math/FloatCurve.h"
#include "engine/render/Material.h"
#include "game/Engine.h"

// Lights that flicker, pulse and flash, the weather, and small effects that animate materials and particles.

namespace engine {
class AudioClip;
class AudioSource;
class BoneChain;
class Collider;
class Light;
class LensFlare;
class ParticleSystem;
class Renderer;
class RigidBody;
} // namespace engine

namespace game {

class PlayerBase;

/// A range of values and of segment lengths for a flickering light.
struct Params {
    float Min = 0, Max = 1;
    float TimeMin = 0, TimeMax = 1; ///< seconds

    static void Register(ClassTable<Params>& table);
};

/// A point light that flickers between random values or pulses.
class AnimatedPointLight : public Component {
public:
    enum class Type { Random, PingPong };

    /// A value that runs in straight segments of random length between random targets.
    struct LightParam {
        Params Parameters;
        float TimeStart = 0, TimeTarget = 0, ValueStart = 0, ValueTarget = 0, Value = 0;

        LightParam(Params parameters, float value) : Parameters(parameters), Value(value) {}
        /// Starts the next segment at `now`.
        void Calculate(float now);
        /// The value at `now`, starting a segment when the last has run out.
        float Evaluate(float now);
    };

    Ref<engine::Light> Light;
    int EffectType = 0; ///< a `Type`
    Params _Intensity, _Range;
    float PingPongMin = 0, PingPongMax = 1, PingPongSpeed = 1;
    float RangeMin = 0, RangeMax = 10, RangeSpeed = 1;

    void OnStarted() override;
    void PhysicsTick() override;
    void FrameTick() override;
    static void Register(ClassTable<AnimatedPointLight>& table);

private:
    std::optional<LightParam> IntensityParam, RangeParam;
};

/// Lightning at random intervals: the sky and the sun flash, thunder sounds.
class LightningFlash : public Component {
public:
    Ref<engine::Light> DirectionalLight;
    Ref<engine::Renderer> Renderer;
    Color NormalColor, FlashColor;
    Ref<ParticleSystem> LightningFX;
    List<Asset<AudioClip>> LightningSounds;
    List<float> LightningIntensities;
    float LoopTime = 5;
    List<float> ExecTimes;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<LightningFlash>& table);

private:
    float StartLightInt = 1, LastTime = 0;
    /// The flash fades from `Peak` back to the light's resting intensity, which another component (the weather) may
    /// set each frame: what the light holds that this did not write is taken as the new rest.
    float Peak = 0, Flash = 0, Written = 0;
};

/// Weather that turns between sun and rain at random, blending lights, fog, sky and the sound of rain.
class TropicalWeather : public Component {
public:
    Ref<engine::Light> DirLight, SecLight;
    Ref<engine::Renderer> Skybox1, Skybox2, OptionalStageRenderer;
    Ref<engine::LensFlare> SunFlare;
    Ref<ParticleSystem> RainFX;
    List<Ref<AudioSource>> RainSources;

    // The look of rain.
    Color DirLightColor, SecLightColor, AmbientColor, FogColor;
    float DirLightInt = 0.5f, DirLightShadowInt = 0.3f, SecLightInt = 0.3f, FogDensity = 0.01f, SunFlareInt = 0;
    float OptionalStageRendererInt = 1, RainVol = 1;

    Vector2 SunnySwitchTime{20, 40}, RainSwitchTime{15, 30}; ///< shortest and longest spell, seconds

    bool Switched = false; ///< raining
    float LerpFactor = 0;  ///< 0 sunny to 1 raining

    void GrabSettings();
    void AggressiveSwitch();
    void PlayRain(bool Enable);
    void SetRainVolume(float Vol);

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<TropicalWeather>& table);

private:
    void Blend(float f);
    void BlockDrops() const;

    Ref<PlayerBase> Player;
    float StartTime = 0;
    Color OrigDirLightColor, OrigSecLightColor, OrigAmbientColor, OrigFogColor;
    float OrigDirLightInt = 1, OrigDirLightShadowInt = 1, OrigSecLightInt = 1, OrigFogDensity = 0, OrigSunFlareInt = 1;
    float OrigOptionalStageRendererInt = 1;
    float Sky1Alpha = 1, Sky2Alpha = 0;
    bool IsRainEmitting = false;
};

/// A sky model that stays around the camera across the ground.
class SkyboxModel : public Component {
public:
    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<SkyboxModel>&) {}

private:
    Ref<SceneObject> PlayerCamera;
};

/// Flip-books, moving texture offsets and alpha curves on materials.
class UVAnimationUtils : public Component {
public:
    List<Asset<engine::Material>> Materials;
    bool UseTextureAnimation = false;
    std::string TextureInputName = "_MainTex";
    List<Asset<engine::Texture>> Textures;
    float Speed = 0.1f; ///< seconds a frame
    bool Loop = true;
    float ResetTime = 1;
    bool UseOffsetAnimation = false;
    std::string OffsetInputName = "_MainTex";
    FloatCurve XOffsetCurve, YOffsetCurve;
    bool UseAlphaAnimation = false;
    std::string AlphaInputName = "_Color";
    FloatCurve AlphaCurve; ///< in bytes, 0 to 255

    int ArrayPosition = 0;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<UVAnimationUtils>& table);

private:
    void ShowFrame();
    float Timer = 0, ResetTimer = 0;
    Name OffsetTransform; ///< of the texture named by `OffsetInputName`
};

/// Caustics cast by water, as a flip-book on the object's material.
class WaterCaustics : public Component {
public:
    float FPS = 30;
    List<Asset<engine::Texture>> Frames;
    int FrameIndex = 0;

    void NextFrame();
    void OnStarted() override;
    static void Register(ClassTable<WaterCaustics>& table);

private:
    Ref<engine::Renderer> Proj;
};

/// Water whose texture scrolls.
class Water : public Component {
public:
    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<Water>&) {}

private:
    Vector2 _uvOffset;
    Ref<engine::Renderer> _renderer;
};

/// Bobs up and down about where it was placed.
class WobblePath : public Component {
public:
    float speed = 10, amplitude = 1;
    Vector3 offset;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<WobblePath>& table);
};

/// Particles that stream behind their moving body.
class AuraManager : public Component {
public:
    Ref<RigidBody> _Rigidbody;
    List<Ref<ParticleSystem>> AuraFX;
    Vector3 Magnitude;

    void OnStarted() override;
    void PhysicsTick() override;
    static void Register(ClassTable<AuraManager>& table);
};

/// Gusts of wind on a chain of bones.
class BoneChainWind : public Component {
public:
    Vector2 Strength{-0.01f, 0.01f};

    void OnStarted() override;
    void PhysicsTick() override;
    static void Register(ClassTable<BoneChainWind>& table);

private:
    Ref<BoneChain> Bone;
    float TimeInterval = 0, WindYVel = 0, WindFactor = 0;
};

/// An explosion that hurts only between 25 and 100 ms after it is spawned.
class ExplosionEffect : public Component {
public:
    Ref<Component> HurtPlayerScript;
    Ref<engine::Collider> TriggerCollider;

    void SetTriggerCol(bool Enabled);
    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<ExplosionEffect>& table);

private:
    float StartTime = 0;
};

} // namespace game
