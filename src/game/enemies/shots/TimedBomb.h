#pragma once

#include "game/enemies/shots/Ordnance.h"

namespace game {

/// A bomb whose fuse burns while the component is enabled and nobody holds it by psychokinesis.
class TimedBomb : public Ordnance {
public:
    float ExplodeTime = 0;           ///< the fuse, in seconds
    bool ExplodeOnCollision = false; ///< bursts on touching a body
    bool ExplodeOnContact = false;   ///< and then on touching scenery too
    Ref<engine::Collider> Collider;  ///< switched on once the bomb is clear of its thrower
    Ref<SceneObject> ExplosionPivot; ///< optional
    Asset<Template> Explosion;

    /// Bursts harmlessly, for an enemy that must let go of it.
    void AutoDestroy();
    void OnPsychoThrow(Vector3 velocity) override;
    void OnDeflect(Ref<SceneObject> deflector);

    void PhysicsTick() override;
    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<TimedBomb>& table);

private:
    void SpawnBurst() override;

    Ref<SceneObject> Burst;
};

} // namespace game
