/*
 * Checks each frame whether its locks are gone, then acts once according to EventMode and destroys
 * its own object.
 */
#include "game/objects/events/ObjectEventTrigger.h"

namespace game {

ENGINE_REGISTER(ObjectEventTrigger);

void ObjectEventTrigger::Register(ClassTable<ObjectEventTrigger>& table) {
    table.Base<EventStation>();
    table.Field("EventMode", &ObjectEventTrigger::EventMode);
    table.Field("LockObjects", &ObjectEventTrigger::LockObjects);
    table.Field("EventName", &ObjectEventTrigger::EventName);
    table.Field("ObjectGroup", &ObjectEventTrigger::ObjectGroup);
    table.Field("Triggered", &ObjectEventTrigger::Triggered);
}

void ObjectEventTrigger::FrameTick() {
    // Destroyed objects compare equal to null and drop out here. A list that is empty from the
    // start therefore fires in the first tick.
    LockObjects.Remove(nullptr);
    if (!LockObjects.empty() || std::exchange(Triggered, true)) return;
    if (EventMode == Mode::StageEvent) CallEvent(EventName);
    else FlipActive(ObjectGroup);
    Destroy(Object());
}

} // namespace game
