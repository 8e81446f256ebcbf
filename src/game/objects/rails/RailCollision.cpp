/*
 * Reports a living player to the rail on entry and again for as long as the contact lasts.
 */
#include "game/objects/rails/RailCollision.h"

#include "game/objects/rails/RailSystem.h"
#include "game/player/PlayerBase.h"

namespace game {

ENGINE_REGISTER(RailCollision);

void RailCollision::Register(ClassTable<RailCollision>& table) {
    table.Base<ObjectBase>();
    table.Field("BezierScript", &RailCollision::BezierScript);
    table.Field("RailType", &RailCollision::RailType);
    table.Field("Unswitchable", &RailCollision::Unswitchable);
}

void RailCollision::OnVolumeStay(Collider& other) {
    // The call can repeat during a ride, so OnRailEnter must bear being told of a player who is
    // already on the rail.
    if (const auto player = GetLivingPlayer(other)) player->OnRailEnter(BezierScript, static_cast<int>(RailType));
}

} // namespace game
