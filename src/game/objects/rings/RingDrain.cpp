/*
 * Reports a hit to the player at each stay hook, and leaves it to `OnBulletHit` what comes of hits
 * in quick succession.
 */
#include "game/objects/rings/RingDrain.h"

#include "game/core/helpers/Helper.h"
#include "game/player/PlayerBase.h"

namespace game {

ENGINE_REGISTER(RingDrain);

void RingDrain::Register(ClassTable<RingDrain>& table) {
    table.Base<ObjectBase>();
    table.Field("DrainType", &RingDrain::DrainType);
}

void RingDrain::OnVolumeStay(Collider& other) {
    const auto player = GetPlayer(other);
    if (!player) return;
    // The direction away from the drain is not normalized, so it is as long as the player's
    // distance.
    const Vector3 direction = DrainType == Type::Random ? Helper::InsideUnitCube() : player->Position() - Position();
    player->OnBulletHit(direction, 1, DeathKind::Normal);
}

} // namespace game
