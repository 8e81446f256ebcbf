/*
 * Turns a collision into damage, but only for the `varko_fast` prefab moving at `HurtingSpeed` or
 * more; exactly 30 already hurts.
 */
#include "game/setpieces/small/Cycad.h"

#include "engine/physics/Contact.h"
#include "game/player/PlayerBase.h"

namespace game {

ENGINE_REGISTER(Cycad);

void Cycad::OnContactEnter(const Contact& contact) {
    const auto player = GetPlayer(contact.OtherObject());
    if (player && player->Is(PlayerBase::Prefab::varko_fast) && player->CurSpeed >= HurtingSpeed) player->OnHurtEnter(0);
}

} // namespace game
