#pragma once

#include "game/Engine.h"

namespace engine {
class ParticleSystem;
class RigidBody;
} // namespace engine

namespace game {

/// Particles that stream behind their moving body.
class AuraManager : public Component {
public:
    Ref<RigidBody> _Rigidbody;
    List<Ref<ParticleSystem>> AuraFX;
    Vector3 Magnitude;

    void OnStarted() override;
    void PhysicsTick() override;
    static void Register(ClassTable<AuraManager>& table);
};

} // namespace game
