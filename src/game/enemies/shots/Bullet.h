#pragma once

#include "game/objects/ObjectBase.h"

namespace engine {
class RigidBody;
}

namespace game {

/// A fast, straight shot that costs the player one ring.
class Bullet : public ObjectBase {
public:
    Ref<RigidBody> _Rigidbody;
    Asset<Template> BulletShell; ///< what psychokinesis leaves of it
    Asset<Template> BulletHitFX;

    void OnPsychokinesis();
    void OnDeflect(Ref<SceneObject> deflector);

    void OnStarted() override;
    void PhysicsTick() override;
    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<Bullet>& table);

private:
    void Burst();
};

} // namespace game
