/*
 * Hurts the player from either kind of touch, with OnCollision choosing which of the two callbacks
 * gets through to the shared check.
 */
#include "game/objects/hazards/HurtPlayer.h"

#include "engine/Physics.h"
#include "game/player/PlayerBase.h"

namespace game {

ENGINE_REGISTER(HurtPlayer);

void HurtPlayer::Register(ClassTable<HurtPlayer>& table) {
    table.Base<ObjectBase>();
    table.Field("hurtType", &HurtPlayer::hurtType);
    table.Field("OnCollision", &HurtPlayer::OnCollision);
    table.Field("OnlyMachSpeed", &HurtPlayer::OnlyMachSpeed);
}

void HurtPlayer::OnVolumeStay(Collider& other) {
    if (!OnCollision) Hurt(other);
}

void HurtPlayer::OnContactStay(const Contact& contact) {
    if (OnCollision) Hurt(contact.Other);
}

// Runs again for every stay callback, not just at first touch. The type goes out as a plain
// number, so its order must keep to that of `HurtKind`.
void HurtPlayer::Hurt(const Collider& other) const {
    const auto player = GetPlayer(other);
    if (player && (!OnlyMachSpeed || player->Is(PlayerBase::Prefab::varko_fast))) player->OnHurtEnter(static_cast<int>(hurtType));
}

} // namespace game
