/*
 * Looks for the lead's capsule once, at the start, so a lead that spawns later does not reach the
 * cloth.
 */
#include "game/objects/helpers/ClothCollision.h"

#include "engine/physics/Cloth.h"
#include "engine/physics/Colliders.h"
#include "game/player/PlayerBase.h"

namespace game {

ENGINE_REGISTER(ClothCollision);

void ClothCollision::Register(ClassTable<ClothCollision>& table) {
    table.Base<ObjectBase>();
    table.Field("VineCloth", &ClothCollision::VineCloth);
}

void ClothCollision::OnStarted() {
    // The spawned lead character, and no other.
    Ref<CapsuleCollider> capsule;
    for (const Ref<PlayerBase>& player : FindComponents<PlayerBase>()) {
        if (player->Is(PlayerBase::Prefab::varko_new)) capsule = player->GetComponent<CapsuleCollider>();
    }
    if (!capsule || !VineCloth) return;
    // Replaces the whole list; the test above keeps the template's colliders from being swapped
    // for an empty reference.
    VineCloth->CapsuleColliders = {capsule};
}

} // namespace game
