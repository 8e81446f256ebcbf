#pragma once

#include "game/effects/ParticleGroup.h"

namespace engine {
class AudioSource;
class BoxCollider;
} // namespace engine

namespace game {

/// A beam along its object's forward, which harms only while it is fully on. Its owner sets `State` to `Growing` to
/// fire and to `Off` to stop, and aims it in every step.
class LaserBeam : public Component {
public:
    ENGINE_NESTED_ENUM(Phase, Growing, On, Off)

    Ref<engine::BoxCollider> BoxCollider;
    Ref<SceneObject> Shaft; ///< the visible beam: one unit long, and stretched to reach the tip
    Ref<SceneObject> BeamTip;
    Ref<AudioSource> Audio;
    ParticleGroup Particles;
    float Thickness = 1;
    bool DynamicScale = false; ///< flickers while on
    float BeamScale = 0;       ///< 0 to 1
    Phase State = Phase::Off;

    void UpdateBeam(Vector3 end);

    void OnCreated() override { Show(); }
    void PhysicsTick() override;
    static void Register(ClassTable<LaserBeam>& table);

private:
    void Show();
};

} // namespace game
