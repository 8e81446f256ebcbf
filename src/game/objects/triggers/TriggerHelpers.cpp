/*
 * Holds three volumes that react to a player directly. OnTrigger swaps two objects and may undo
 * part of that after a delay, EnableAfterTime switches one object on, and IgnoreCollision turns a
 * collider off on entry and on again on exit.
 */
#include "game/objects/triggers/TriggerHelpers.h"

#include "engine/physics/Collider.h"
#include "game/player/PlayerBase.h"

namespace game {

ENGINE_REGISTER(OnTrigger);

void OnTrigger::Register(ClassTable<OnTrigger>& table) {
    table.Base<ObjectBase>();
    table.Field("ObjectEnable", &OnTrigger::ObjectEnable);
    table.Field("ObjectDisable", &OnTrigger::ObjectDisable);
    table.Field("time", &OnTrigger::time);
    table.Field("disable", &OnTrigger::disable);
    table.Method("DisableAfterTime", &OnTrigger::DisableAfterTime);
}

void OnTrigger::OnVolumeEnter(Collider& other) {
    const auto player = GetLivingPlayer(other);
    if (!player || !(player->Is(PlayerBase::Prefab::varko_new) || player->Is(PlayerBase::Prefab::metal_varko))) return;
    if (ObjectEnable) {
        ObjectEnable->SetActive(true);
        // The call is made by name, so it must match the method name given in Register. It is
        // scheduled only when there is an object to enable.
        Invoke("DisableAfterTime", time);
    }
    if (ObjectDisable) ObjectDisable->SetActive(false);
}

void OnTrigger::DisableAfterTime() {
    // `disable` is read when the delay ends, not when the player enters.
    if (!disable) return;
    if (ObjectEnable) ObjectEnable->SetActive(false);
    Object().SetActive(false);
}

ENGINE_REGISTER(EnableAfterTime);

void EnableAfterTime::Register(ClassTable<EnableAfterTime>& table) {
    table.Base<ObjectBase>();
    table.Field("Object", &EnableAfterTime::Object);
}

void EnableAfterTime::OnVolumeEnter(Collider& other) {
    // `Object` is the field here, not the accessor that OnTrigger calls as `Object()`.
    if (Object && GetLivingPlayer(other)) Object->SetActive(true);
}

ENGINE_REGISTER(IgnoreCollision);

void IgnoreCollision::Register(ClassTable<IgnoreCollision>& table) {
    table.Base<ObjectBase>();
    table.Field("MeshCollider", &IgnoreCollision::MeshCollider);
}

void IgnoreCollision::SetSolid(const Collider& visitor, bool solid) const {
    // This switches the collider itself, so while the player is inside, other bodies pass through
    // the mesh too.
    if (MeshCollider && GetPlayer(visitor)) MeshCollider->SetEnabled(solid);
}

} // namespace game
