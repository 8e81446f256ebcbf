#pragma once

#include "game/effects/ParticleGroup.h"

namespace game {

class PlayerManager;

/// The spray of a board, for as long as its rider is on the ground. It goes by the rider even once it is dropped.
class BoardFX : public Component {
public:
    Asset<Template> FX;
    Ref<SceneObject> Pivot;
    Ref<PlayerManager> PM; ///< set by the rider

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<BoardFX>& table);

private:
    ParticleGroup FXs;
};

} // namespace game
