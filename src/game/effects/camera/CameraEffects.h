#pragma once

#include "game/Engine.h"
#include "game/effects/camera/LensOverlay.h"

namespace engine {
class AudioListener;
class PostProcessing;
} // namespace engine

namespace game {

class CameraTornadoFire;
class CameraWaterDrops;
class PlayerCamera;

/// The lens effects of the stage's camera.
class CameraEffects : public Component {
public:
    Ref<PlayerCamera> Camera;
    Ref<game::CameraWaterDrops> CameraWaterDrops;   ///< optional
    Ref<game::CameraTornadoFire> CameraTornadoFire; ///< optional
    Ref<LensOverlay> UnderwaterEffect, HeatEffect;
    Ref<engine::PostProcessing> PostProcessVolume, ChromAberLayer;
    Ref<engine::AudioListener> Listener; ///< the ears on this camera, whose pitch slow motion lowers
    bool IsOnSlowdown = false; ///< the lead character writes this every frame; time and sound slow down while it is set
    bool IsUnderwater = false, IsHeat = false; ///< set by the probe, cleared every frame

    /// The section letter of a scene name such as "hqz_a_vk"; empty when the name has no "_".
    static std::string SectionOf(std::string_view sceneName);
    /// The brightness in stops and the change of contrast (-100 to 100) that a stage's colours are graded by.
    static std::pair<float, float> GradingOf(std::string_view sceneName);

    float RadialInt() const;
    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<CameraEffects>& table);

private:
    float BaseExposure = 1, BaseContrast = 1;
};

} // namespace game
