#include "engine/Physics.h"
#include "game/player/PlayerBase.h"

namespace game {

/// Carries a player who stands on a physically moving platform, by adding the platform's velocity to theirs.
class PlayerMovingFloor : public Component {
public:
    Ref<engine::RigidBody> RigidBody; ///< the platform's; found on this object when left out
    Ref<game::PlayerBase> PlayerBase; ///< the rider

    void OnLoaded() override {
        if (!RigidBody) RigidBody = GetComponent<engine::RigidBody>();
    }

    void OnContactStay(const Contact& contact) override {
        if (!PlayerBase && IsPlayer(contact)) PlayerBase = contact.OtherObject().GetComponent<game::PlayerBase>();
    }

    void OnContactExit(const Contact& contact) override {
        if (IsPlayer(contact)) PlayerBase = nullptr;
    }

    void PhysicsTick() override {
        if (!PlayerBase || !PlayerBase->IsGrounded()) return;
        PlayerBase->_Rigidbody->AddForce(RigidBody->Velocity(), ForceMode::VelocityChange);
    }

    static void Register(ClassTable<PlayerMovingFloor>& table) {
        table.Priority(100); // after the player has written its own velocity
        table.Field("RigidBody", &PlayerMovingFloor::RigidBody);
    }

private:
    static bool IsPlayer(const Contact& contact) { return contact.OtherObject().Tag() == "Player"; }
};

ENGINE_REGISTER(PlayerMovingFloor);

} // namespace game
