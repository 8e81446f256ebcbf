#pragma once

#include "game/Engine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class PlayerBase;

/// Rain on the camera's lens, thicker with the player's speed.
class CameraWaterDrops : public Component {
public:
    Ref<ParticleSystem> MainFX;
    List<Ref<ParticleSystem>> FX;
    Ref<PlayerBase> Player;
    bool HeavyRain = false;
    bool IsBlocked = false; ///< no new drops in this frame; a shelter must set it again and again
    float ScaledPlayerSpeed = 0;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<CameraWaterDrops>& table);
};

} // namespace game
