/*
 * Finds the character component on the object behind a collider or a reference; the living variant
 * builds on the plain lookup and turns a player whose IsDead is set into none.
 */
#include "game/objects/ObjectBase.h"

#include "engine/physics/Collider.h"
#include "game/player/PlayerBase.h"

namespace game {

ENGINE_REGISTER(ObjectBase);

Ref<PlayerBase> ObjectBase::GetPlayer(const Collider& collider) { return collider.GetComponent<PlayerBase>(); }

Ref<PlayerBase> ObjectBase::GetPlayer(Ref<SceneObject> object) {
    return object ? object->GetComponent<PlayerBase>() : nullptr;
}

Ref<PlayerBase> ObjectBase::GetLivingPlayer(const Collider& collider) {
    const auto player = GetPlayer(collider);
    return player && !player->IsDead ? player : nullptr;
}

} // namespace game
