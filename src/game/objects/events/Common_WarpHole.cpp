/*
 * Sends an entering player on by event or by position, the event taking precedence when both are
 * set.
 */
#include "game/objects/events/Common_WarpHole.h"

#include "game/objects/events/CarriedGems.h"
#include "game/player/PlayerBase.h"

namespace game {

ENGINE_REGISTER(Common_WarpHole);

void Common_WarpHole::Register(ClassTable<Common_WarpHole>& table) {
    table.Base<EventStation>();
    table.Field("Event", &Common_WarpHole::Event);
    table.Field("Target", &Common_WarpHole::Target);
}

void Common_WarpHole::SetParameters(std::string event, Vector3 target) {
    Event = std::move(event);
    Target = target;
}

void Common_WarpHole::OnVolumeEnter(Collider& other) {
    const auto player = GetPlayer(other);
    if (!player) return;
    if (!Event.empty()) {
        // Stored before the event is raised, because one of its actions may change the area.
        CarriedGems::Store(*player);
        CallEvent(Event);
    } else if (Target != Vector3::Zero) {
        player->SetPosition(Target);
        // Otherwise the player would arrive with the speed of the entry.
        player->SetVelocity(Vector3::Zero);
    }
}

} // namespace game
