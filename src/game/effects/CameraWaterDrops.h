#pragma once

#include "game/Engine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Rain on the camera's lens.
class CameraWaterDrops : public Component {
public:
    List<Ref<ParticleSystem>> FX;
    bool IsBlocked = false; ///< no new drops in this frame; a shelter must set it again and again

    void FrameTick() override;
    static void Register(ClassTable<CameraWaterDrops>& table);
};

} // namespace game
