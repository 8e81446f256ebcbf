#pragma once

#include "game/Engine.h"

namespace game {

class CameraWaterDrops;
class PlayerCamera;

/// The lens effects of the stage's camera.
class CameraEffects : public Component {
public:
    Ref<PlayerCamera> Camera;
    Ref<game::CameraWaterDrops> CameraWaterDrops; ///< optional
    bool IsOnSlowdown = false; ///< the lead character writes this every frame; time and sound slow down while it is set

    void FrameTick() override;
    static void Register(ClassTable<CameraEffects>& table);
};

} // namespace game
