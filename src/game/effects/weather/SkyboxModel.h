#pragma once

#include "game/Engine.h"

namespace game {

/// A sky model that stays around the camera across the ground.
class SkyboxModel : public Component {
public:
    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<SkyboxModel>&) {}

private:
    Ref<SceneObject> PlayerCamera;
};

} // namespace game
