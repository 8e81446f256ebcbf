/*
 * Looks for a wall on either side of a living, airborne player in contact with this object, then
 * turns the player's up axis to the wall's normal and switches them to the ground state.
 */
#include "engine/Physics.h"
#include "game/objects/ObjectBase.h"
#include "game/player/PlayerBase.h"

namespace game {

/// A wall that becomes the ground of a player who brushes it in the air.
class WallAlign : public ObjectBase {
public:
    void OnContactStay(const Contact& contact) override {
        const auto player = GetPlayer(contact.OtherObject());
        if (!player || player->IsDead || player->IsGrounded()) return;
        // "ChainJump" is in the list so that a wall does not seize a player who clings to a chain
        // jump point or flies from one.
        if (player->GetState().IsAnyOf("Ground", "WallSlam", "AirSlam", "ChainJump")) return;

        const Vector3 origin = player->Position() + player->Up() * ProbeHeight;
        RaycastHit wall;
        // The left side is probed only if the right one misses, so `wall` holds the hit that
        // counted.
        if (!Raycast(origin, player->Right(), wall, Reach) && !Raycast(origin, -player->Right(), wall, Reach)) return;
        player->AlignUp(wall.Normal);
        player->SetMachineState("StateGround");
    }

    static void Register(ClassTable<WallAlign>& table) { table.Base<ObjectBase>(); }

private:
    static constexpr float ProbeHeight = 0.5f;
    static constexpr float Reach = 1.75f;
};

ENGINE_REGISTER(WallAlign);

} // namespace game
