#pragma once

#include "game/Engine.h"

namespace engine {
class RigidBody;
}

namespace game {

class VarkoNew;

/// The gem that the lead character throws, and that pulls him to where it strikes.
/// It lies in his hand with this component and its collider off; the throw enables both.
class SkyGem : public Component {
public:
    Ref<RigidBody> Rigidbody;
    Ref<engine::Collider> Collider;
    Ref<SceneObject> Mesh; ///< turned along the flight

    void SetGem(VarkoNew& thrower, Vector3 impulse);

    void OnStarted() override;
    void PhysicsTick() override;
    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<SkyGem>& table);

private:
    void DestroyItem(bool pullPlayer);

    Ref<VarkoNew> Player; ///< none once the gem is spent
    float StartTime = 0;
};

} // namespace game
