#pragma once

#include "game/enemies/shots/Ordnance.h"

namespace engine {
class Collider;
}

namespace game {

/// A guardian's detachable forearm, or the ball that some guardians throw in its place. Mounted it does nothing;
/// launched or dropped it bursts on the first body that it strikes, or when its fuse runs out.
class Forearm : public Ordnance {
public:
    float Timer = 3; ///< the fuse, in seconds
    Ref<engine::Collider> Collider;
    Asset<Template> Explosion;

    void OnPsychokinesis(Ref<SceneObject> holdPoint) override;
    void OnPsychoThrow(Vector3 velocity) override;
    void OnDeflect(Ref<SceneObject> deflector);

    void PhysicsTick() override;
    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<Forearm>& table);

private:
    void SpawnBurst() override;
};

} // namespace game
