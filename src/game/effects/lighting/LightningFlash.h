#pragma once

#include "game/Engine.h"

namespace engine {
class AudioClip;
class Light;
class ParticleSystem;
class Renderer;
} // namespace engine

namespace game {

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

} // namespace game
