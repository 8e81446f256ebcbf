/*
 * Raises its event for the first object whose name contains the first part of the event's name,
 * and closes itself as it does so.
 */
#include "game/objects/events/Common_Object_Event.h"

#include "engine/physics/Collider.h"
#include "game/core/helpers/Helper.h"

namespace game {

ENGINE_REGISTER(Common_Object_Event);

void Common_Object_Event::Register(ClassTable<Common_Object_Event>& table) {
    table.Base<EventStation>();
    table.Field("Event", &Common_Object_Event::Event);
    table.Method("GateClose", &Common_Object_Event::GateClose);
}

void Common_Object_Event::GateClose() {
    IsSpent = true;
    Destroy(Object());
}

void Common_Object_Event::OnVolumeEnter(Collider& other) {
    // The part may stand anywhere in the name: "old_train02" also fits "train".
    if (IsSpent || other.Object().GetName().Text().find(Helper::NamePart(Event, 0)) == std::string::npos) return;
    GateClose();
    CallEvent(Event);
}

} // namespace game
