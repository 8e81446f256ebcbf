#pragma once

#include "game/Engine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Embers whirling round the lens while the fire tornado chases the player: they crowd the middle of the picture
/// when it is close, and keep to the edges once it falls behind.
class CameraTornadoFire : public Component {
public:
    /// The distances, in units, between which the embers draw back from the middle to the edges.
    static constexpr float NearDistance = 70, FarDistance = 100;
    static constexpr float NearRadius = 0.35f, FarRadius = 0.75f;

    Ref<ParticleSystem> FX;
    Ref<SceneObject> Player, Tornado; ///< set by the camera's effects

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<CameraTornadoFire>& table);
};

} // namespace game
