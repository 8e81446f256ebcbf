/*
 * Fires once for a living player: it stores the carried gems, raises the event and destroys its
 * own object.
 */
#include "game/objects/events/EventBox.h"

#include "game/objects/events/CarriedGems.h"
#include "game/player/PlayerBase.h"

namespace game {

ENGINE_REGISTER(EventBox);

void EventBox::Register(ClassTable<EventBox>& table) {
    table.Base<EventStation>();
    table.Field("OnIntersect", &EventBox::OnIntersect);
    table.Field("NullEventObjs", &EventBox::NullEventObjs);
}

void EventBox::OnCreated() { CarriedGems::MakeRoom(); }

void EventBox::OnVolumeEnter(Collider& other) {
    const auto player = GetLivingPlayer(other);
    // The player is tested first, so that other objects or a dead player do not use up the box.
    if (!player || std::exchange(HasFired, true)) return;
    if (OnIntersect.empty()) FlipActive(NullEventObjs);
    CarriedGems::Store(*player);
    CallEvent(OnIntersect, other.Object());
    Destroy(Object());
}

} // namespace game
