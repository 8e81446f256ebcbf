#pragma once

#include "game/Engine.h"

namespace engine {
class AudioSource;
class Light;
class LensFlare;
class ParticleSystem;
class Renderer;
} // namespace engine

namespace game {

class PlayerBase;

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

} // namespace game
