/*
 * Turns a blast or a ramming character into one destruction, which removes the object and blows
 * its broken pieces apart. Both ways in end in DestroyContainer.
 */
#include "game/objects/breakables/Container.h"

#include "engine/physics/Contact.h"
#include "game/objects/props/BrokenObj.h"
#include "game/objects/props/Pushes.h"
#include "game/player/PlayerBase.h"

namespace game {

ENGINE_REGISTER(Container);

void Container::Register(ClassTable<Container>& table) {
    table.Base<ObjectBase>();
    table.Field("BrokenPrefab", &Container::BrokenPrefab);
    table.ReadOnly("Destroyed", &Container::Destroyed);
    table.Method("OnExplosion", &Container::OnExplosion);
}

void Container::OnContactEnter(const Contact& contact) {
    const auto rammer = FindRammer(contact.OtherObject());
    if (!rammer) return;
    rammer->OnHurtEnter(HurtKind::Projectile);
    DestroyContainer(RamHit(*rammer));
}

void Container::DestroyContainer(const HitInfo& hit) {
    // A second hit may come before the object is gone; without this it would spawn a second set of
    // pieces.
    if (std::exchange(Destroyed, true)) return;
    Destroy(Object());
    if (!BrokenPrefab) return;
    // The pieces get the player and damage of the hit, together with the container's own position.
    BrokenObj::Blow(*SpawnPieces(BrokenPrefab, Object()), {hit.player, Position(), hit.damage}, Receiver::Required);
}

} // namespace game
