/*
 * Reacts to each new contact of its object in two independent ways, by switching off further
 * collision with debris or props and by sending a hit to props that can break. One contact can do
 * both.
 */
#include "game/objects/props/ColliderObjectsManager.h"

#include "engine/physics/Contact.h"
#include "game/objects/props/PhysicsObj.h"

namespace game {

ENGINE_REGISTER(ColliderObjectsManager);

void ColliderObjectsManager::Register(ClassTable<ColliderObjectsManager>& table) {
    table.Field("IgnoreBrokenObjOnCollision", &ColliderObjectsManager::IgnoreBrokenObjOnCollision);
    table.Field("IgnorePhysicsObjOnCollision", &ColliderObjectsManager::IgnorePhysicsObjOnCollision);
    table.Field("DestroyPhysicsObjOnCollision", &ColliderObjectsManager::DestroyPhysicsObjOnCollision);
}

void ColliderObjectsManager::OnContactEnter(const Contact& contact) {
    SceneObject& other = contact.OtherObject();
    const auto prop = other.GetComponent<PhysicsObj>();
    const bool isDebris = other.GetLayer() == Layer("BrokenObj");

    if ((IgnoreBrokenObjOnCollision && isDebris) || (IgnorePhysicsObjOnCollision && prop)) {
        const auto own = GetComponent<Collider>();
        // Prefers the collider on this object, and falls back on the one that was touched when the
        // colliders sit on its children.
        engine::IgnoreCollision(own ? *own : contact.Own, contact.Other);
    }
    // The hit has no push and names this object as the hitter. Props without broken pieces are
    // left out, as a hit could not break them.
    if (DestroyPhysicsObjOnCollision && prop && prop->brokenPrefab) other.Send("OnHit", HitInfo{Object(), {}, 1});
}

} // namespace game
